#include "ProgressDialog.h"

#include "Wide.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr int Steps = 1000;
constexpr int BarId = 100;

// A dialog template in memory, in the layout DLGTEMPLATE and DLGITEMTEMPLATE
// describe: 16-bit words, each item on a 32-bit boundary.
class DialogTemplate {
public:
    DialogTemplate(const std::wstring& title, WORD items, short width, short height)
    {
        DWord(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        DWord(0);
        words_.push_back(items);
        Dimensions(0, 0, width, height);
        words_.push_back(0); // no menu
        words_.push_back(0); // the dialog class
        Text(title);
        words_.push_back(8); // points
        Text(L"MS Shell Dlg");
    }

    // A control of a predefined class (0x0080 button, 0x0082 static) or a named one.
    void Item(DWORD style, short x, short y, short width, short height, WORD id, WORD atom, const wchar_t* className,
              const std::wstring& text)
    {
        if (words_.size() % 2)
            words_.push_back(0);
        DWord(style | WS_CHILD | WS_VISIBLE);
        DWord(0);
        Dimensions(x, y, width, height);
        words_.push_back(id);
        if (className) {
            Text(className);
        } else {
            words_.push_back(0xFFFF);
            words_.push_back(atom);
        }
        Text(text);
        words_.push_back(0); // no creation data
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void DWord(DWORD value)
    {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void Dimensions(short x, short y, short width, short height)
    {
        for (const short value : {x, y, width, height})
            words_.push_back(WORD(value));
    }
    void Text(const std::wstring& text)
    {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    // DWORD-aligned, as the dialog manager wants the template.
    std::vector<WORD> words_;
};

} // namespace

ProgressDialog::ProgressDialog(HWND owner, const std::string& title, const std::string& text) : owner_(owner)
{
    DialogTemplate layout(Wide(title), 3, 200, 62);
    layout.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 186, 10, 0xFFFF, 0x0082, nullptr, Wide(text));
    layout.Item(0, 7, 20, 186, 10, BarId, 0, PROGRESS_CLASSW, L"");
    layout.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 143, 40, 50, 14, IDCANCEL, 0x0080, nullptr, L"Abbrechen");
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), layout.Get(), owner_, Proc, LPARAM(this));
    SendDlgItemMessageW(dialog_, BarId, PBM_SETRANGE32, 0, Steps);
    // The owner takes no input meanwhile, as under a modal dialog.
    EnableWindow(owner_, FALSE);
    ShowWindow(dialog_, SW_SHOW);
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                   reinterpret_cast<void**>(&taskbar_)))) {
        if (SUCCEEDED(taskbar_->HrInit()))
            taskbar_->SetProgressState(owner_, TBPF_NORMAL);
    }
}

ProgressDialog::~ProgressDialog()
{
    if (taskbar_) {
        taskbar_->SetProgressState(owner_, TBPF_NOPROGRESS);
        taskbar_->Release();
    }
    // Enabled first, so that the owner is active again when the dialog goes.
    EnableWindow(owner_, TRUE);
    DestroyWindow(dialog_);
}

bool ProgressDialog::Advance(double fraction)
{
    const int done = int(fraction * Steps);
    SendDlgItemMessageW(dialog_, BarId, PBM_SETPOS, WPARAM(done), 0);
    if (taskbar_)
        taskbar_->SetProgressValue(owner_, ULONGLONG(done), Steps);
    MSG message;
    while (!cancelled_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // For the message loop, once the save has stopped.
            PostQuitMessage(int(message.wParam));
            cancelled_ = true;
        } else if (!IsDialogMessageW(dialog_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return !cancelled_;
}

INT_PTR CALLBACK ProgressDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<ProgressDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // "Abbrechen", Esc and the close box all come as IDCANCEL.
    if (self && message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        self->cancelled_ = true;
        return TRUE;
    }
    return FALSE;
}
