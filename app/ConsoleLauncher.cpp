// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick.com, beside tarnwick.exe: typed as "tarnwick" in a Command Prompt, it is found
// before the .exe. A program with a window gets no console, so the Command Prompt would not
// wait for it: --help would print after the prompt came back, and %ERRORLEVEL% would not be
// its status. This console program runs tarnwick.exe with the same arguments and the same
// standard streams, waits for it and ends with its status. Explorer and the Start menu start
// tarnwick.exe itself, which opens no console.

#include <windows.h>

#include <string>

namespace {

// The command line after the program's own name, as CommandLineToArgvW would skip it.
const wchar_t *afterProgramName(const wchar_t *line)
{
    bool quoted = false;
    for (; *line; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (!quoted && (*line == L' ' || *line == L'\t'))
            break;
    }
    return line;
}

int fail(const char *what)
{
    const std::string text = std::string("tarnwick: ") + what + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
    return 1;
}

} // namespace

int wmain()
{
    std::wstring program(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
    if (length == 0 || length >= program.size())
        return fail("cannot find where this program is");
    program.resize(length);
    const std::size_t dot = program.find_last_of(L'.');
    if (dot == std::wstring::npos || dot < program.find_last_of(L"\\/"))
        return fail("cannot find tarnwick.exe");
    program.replace(dot, std::wstring::npos, L".exe");

    std::wstring line = L"\"" + program + L"\"" + afterProgramName(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE *const into[] = {&startup.hStdInput, &startup.hStdOutput, &startup.hStdError};
    for (int i = 0; i < 3; ++i) {
        *into[i] = GetStdHandle(streams[i]);
        if (*into[i] && *into[i] != INVALID_HANDLE_VALUE)
            SetHandleInformation(*into[i], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return fail("cannot start tarnwick.exe");
    // Ctrl+C ends the window's program, not only this one.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
