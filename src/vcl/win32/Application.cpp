#include "Application.h"

#include "Accessible.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "Form.h"
#include "Wide.h"

#include <commctrl.h>

#include <iostream>

namespace {

std::wstring title;

// The program file's name without its folder and extension.
std::wstring ProgramName()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    name.erase(0, name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

// The icon that the program file carries (packaging/windows), at the size Windows
// asks for: it is outlined, so it stays visible on a dark taskbar, where the
// pictures' black squares vanish. Null in a program without it, as the test tools.
HICON ProgramIcon(int width, int height)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(width), GetSystemMetrics(height), 0));
}

} // namespace

TApplication::TApplication(int&, char**)
{
    title = ProgramName();
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    AccessibleAnnotation::Start();
}

TApplication::~TApplication()
{
    EndForms();
    for (HICON icon : {smallIcon_, largeIcon_})
        if (icon)
            DestroyIcon(icon);
    AccessibleAnnotation::Stop();
}

std::string TApplication::Title() const
{
    return Utf8(title);
}

void TApplication::SetTitle(const std::string& utf8)
{
    title = Wide(utf8);
}

void TApplication::SetIcon(const TPicture& small16, const TPicture& large32)
{
    smallIcon_ = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
    largeIcon_ = ProgramIcon(SM_CXICON, SM_CYICON);
    if (!smallIcon_)
        smallIcon_ = IconFromPicture(small16);
    if (!largeIcon_)
        largeIcon_ = IconFromPicture(large32);
    for (const auto& form : Forms())
        form->SetIcons(smallIcon_, largeIcon_);
}

void TApplication::Adopted(TForm& form, bool main)
{
    if (main)
        form.SetMainForm();
    if (smallIcon_)
        form.SetIcons(smallIcon_, largeIcon_);
}

void TApplication::MessageLoop(TForm& main)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (main.HandleDialogKey(message) || IsDialogMessageW(main.Handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::Warn(const std::string& what)
{
    // Standard error keeps what happened.
    std::cerr << "Warning: " << what << '\n';
}

void TApplication::ShowException(const Exception& e)
{
    std::wstring text = Wide(ErrorText(e.Message()));
    // The box ends its text at a NUL character; one that the message quotes is
    // shown by its symbol instead, so that the rest still shows.
    for (wchar_t& c : text)
        if (c == L'\0')
            c = L'\u2400';
    const HWND owner = Forms().empty() ? nullptr : Forms().front()->Handle();
    MessageBoxW(IsWindow(owner) ? owner : nullptr, text.c_str(), title.c_str(), MB_ICONSTOP | MB_OK);
}
