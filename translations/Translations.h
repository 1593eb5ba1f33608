// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts and Qt's own in the language of `locale`, installed for as long as
// this lives. English, and a language without a translation, install only English's plural
// forms ("1 key"): every other text stays as the code has it.
class Translations
{
public:
    // `qtFolder`: where Qt's own .qm files are looked for when the program does not carry
    // them (Linux); empty, Qt's translations folder.
    explicit Translations(const QLocale &locale = systemLocale(),
                          const QString &qtFolder = QString());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The .ts name of the language installed ("de", "zh_TW"), or empty for English.
    QString language() const { return m_language; }
    bool hasQtTexts() const { return m_qtLoaded; }

    // The system's language for messages: QLocale::system(), except that the "C" and
    // "POSIX" locales mean English whatever LANGUAGE says, as for every other program.
    static QLocale systemLocale();

    // The .ts name a locale's language is translated under, or empty for none.
    static QString translationFor(const QLocale &locale);

private:
    QTranslator m_own;
    QTranslator m_qt;
    QString m_language;
    bool m_ownLoaded = false;
    bool m_qtLoaded = false;
};
