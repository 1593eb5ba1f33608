// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

const QString resourceFolder = QStringLiteral(":/i18n/");

QString ownFile(const QString &language)
{
    return resourceFolder + QStringLiteral("tarnwick_") + language + QStringLiteral(".qm");
}

} // namespace

QLocale Translations::systemLocale()
{
#ifdef Q_OS_UNIX
    // The first of these that is set decides, as the C library decides.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        if (value == "C" || value == "POSIX" || value.startsWith("C."))
            return QLocale::c();
        break;
    }
#endif
    return QLocale::system();
}

QString Translations::translationFor(const QLocale &locale)
{
    Q_INIT_RESOURCE(translations);
    // The languages the user reads, in their order; English ends the search, since it
    // needs no translation.
    QStringList wanted = locale.uiLanguages();
    if (wanted.isEmpty())
        wanted << locale.name();
    for (const QString &name : qAsConst(wanted)) {
        const QLocale one(name);
        if (one.language() == QLocale::English || one.language() == QLocale::C)
            return {};
        QString code = one.name().section(QLatin1Char('_'), 0, 0);
        if (one.language() == QLocale::Chinese)
            code = one.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                     : QStringLiteral("zh_CN");
        if (QFile::exists(ownFile(code)))
            return code;
    }
    return {};
}

Translations::Translations(const QLocale &locale, const QString &qtFolder)
{
    m_language = translationFor(locale);
    if (m_language.isEmpty()) {
        // English: only the plural forms, since the code's texts count in the plural.
        m_ownLoaded = m_own.load(ownFile(QStringLiteral("en")));
        if (m_ownLoaded)
            QCoreApplication::installTranslator(&m_own);
        return;
    }
    m_ownLoaded = m_own.load(ownFile(m_language));
    if (m_ownLoaded)
        QCoreApplication::installTranslator(&m_own);
    else
        m_language.clear();
    // A Windows build carries Qt's texts; elsewhere they are the system's.
    const QString qtName = QStringLiteral("qtbase_") + m_language;
    m_qtLoaded = m_ownLoaded &&
                 (m_qt.load(qtName, resourceFolder) ||
                  m_qt.load(qtName, qtFolder.isEmpty()
                                        ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                        : qtFolder));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ownLoaded)
        QCoreApplication::removeTranslator(&m_own);
}
