// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/LinkOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// On Unix other than macOS the URL goes to xdg-open. On other systems `program` stays empty, which
// sends openLink to QDesktopServices.
LinkOpener platformOpener()
{
    LinkOpener opener;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    opener.program = QStringLiteral("xdg-open");
#endif
    return opener;
}

LinkOpener &chosen()
{
    // Built once, on first use; setCurrent replaces it for every later call.
    static LinkOpener opener = platformOpener();
    return opener;
}

} // namespace

LinkOpener LinkOpener::current()
{
    return chosen();
}

void LinkOpener::setCurrent(const LinkOpener &opener)
{
    chosen() = opener;
}

void openLink(const QUrl &target, const QObject *context, const std::function<void()> &failed)
{
    // Copied, so a setCurrent during this call does not change the opener it uses.
    const LinkOpener opener = chosen();
    if (opener.program.isEmpty()) {
        if (!QDesktopServices::openUrl(target))
            failed();
        return;
    }
    // Owned by the program, not the window: closing About must not stop a browser starting.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener.program);
    // The URL is appended after the opener's fixed arguments, fully percent-encoded.
    process->setArguments(opener.arguments + QStringList{target.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // One answer per link: a failure to start, a failing exit, or the patience run out.
    auto answered = std::make_shared<bool>(false);
    QPointer<const QObject> window(context);
    auto answer = [answered, window, failed](bool opened) {
        if (*answered)
            return;
        *answered = true;
        // The QPointer turns null once the window is destroyed, so no failure is reported after it
        // closes.
        if (!opened && window)
            failed();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, answer](QProcess::ProcessError error) {
                         // Only a failure to start is handled here, since finished is not emitted
                         // then; a crash also emits finished, with CrashExit, which counts as
                         // failing below.
                         if (error == QProcess::FailedToStart) {
                             answer(false);
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     process, [process, answer](int code, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    // If the process is still running after patienceMs, the link counts as opened. For example, an
    // opener that exits with code 3 after the wait has run out raises no message. The timer is
    // tied to the process, so it is dropped if the process is deleted first.
    QTimer::singleShot(opener.patienceMs, process, [answer] { answer(true); });
    process->start();
}
