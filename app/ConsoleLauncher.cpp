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

// What can go wrong before tarnwick.exe runs, in the languages of the program's translations.
enum class Failure { NoOwnName, NoProgram, NotStarted };

struct Texts {
    const wchar_t *language; // as Windows names it, without the region
    const wchar_t *noOwnName, *noProgram, *notStarted;
};

const Texts texts[] = {
    {L"en", L"cannot find where this program is", L"cannot find tarnwick.exe",
     L"cannot start tarnwick.exe"},
    {L"ja", L"このプログラムの場所がわかりません", L"tarnwick.exe が見つかりません",
     L"tarnwick.exe を起動できません"},
    {L"fr", L"emplacement de ce programme introuvable", L"tarnwick.exe introuvable",
     L"impossible de lancer tarnwick.exe"},
    {L"es", L"no se encuentra dónde está este programa", L"no se encuentra tarnwick.exe",
     L"no se puede iniciar tarnwick.exe"},
    {L"de", L"der Ort dieses Programms ist nicht zu finden", L"tarnwick.exe nicht gefunden",
     L"tarnwick.exe kann nicht gestartet werden"},
    {L"it", L"impossibile trovare dove si trova questo programma", L"tarnwick.exe non trovato",
     L"impossibile avviare tarnwick.exe"},
    {L"nl", L"kan niet vinden waar dit programma staat", L"kan tarnwick.exe niet vinden",
     L"kan tarnwick.exe niet starten"},
    {L"ru", L"не удаётся определить, где находится эта программа", L"не удаётся найти tarnwick.exe",
     L"не удаётся запустить tarnwick.exe"},
    {L"zh_CN", L"找不到本程序所在的位置", L"找不到 tarnwick.exe", L"无法启动 tarnwick.exe"},
    {L"zh_TW", L"找不到本程式所在的位置", L"找不到 tarnwick.exe", L"無法啟動 tarnwick.exe"},
    {L"ko", L"이 프로그램의 위치를 찾을 수 없습니다", L"tarnwick.exe를 찾을 수 없습니다",
     L"tarnwick.exe를 시작할 수 없습니다"},
};

// The texts of the first of the user's display languages that has them, as the programs
// choose theirs: English ends the search, Chinese goes by its script.
const Texts &userTexts()
{
    ULONG count = 0;
    ULONG size = 0;
    std::wstring names;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        names.resize(size);
        if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
            names.clear();
    }
    for (const wchar_t *name = names.c_str(); *name; name += wcslen(name) + 1) {
        const std::wstring full(name);
        std::wstring language = full.substr(0, full.find(L'-'));
        if (language == L"zh") {
            const bool traditional = full.find(L"Hant") != std::wstring::npos || full == L"zh-TW" ||
                                     full == L"zh-HK" || full == L"zh-MO";
            language = traditional ? L"zh_TW" : L"zh_CN";
        }
        for (const Texts &one : texts)
            if (language == one.language)
                return one;
    }
    return texts[0];
}

int fail(Failure failure)
{
    const Texts &in = userTexts();
    const wchar_t *what = failure == Failure::NoOwnName   ? in.noOwnName
                          : failure == Failure::NoProgram ? in.noProgram
                                                          : in.notStarted;
    const std::wstring text = L"tarnwick: " + std::wstring(what) + L"\n";
    // A console shows it whatever its code page; a file or a pipe gets UTF-8, as from the
    // programs.
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(errors, &mode)) {
        WriteConsoleW(errors, text.data(), DWORD(text.size()), &written, nullptr);
        return 1;
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    WriteFile(errors, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    return 1;
}

} // namespace

int wmain()
{
    std::wstring program(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
    if (length == 0 || length >= program.size())
        return fail(Failure::NoOwnName);
    program.resize(length);
    const std::size_t dot = program.find_last_of(L'.');
    if (dot == std::wstring::npos || dot < program.find_last_of(L"\\/"))
        return fail(Failure::NoProgram);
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
        return fail(Failure::NotStarted);
    // Ctrl+C ends the window's program, not only this one.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
