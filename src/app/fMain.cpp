#include "fMain.h"

#include "Debugger.h"
#include "Screen.h"
#include "Shell.h"
#include "TriangleRun.h"

#ifdef __EMSCRIPTEN__
#include "PageLink.h"
#endif

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(TComponent* Owner)
    : TForm(Owner)
{
    setupUi(this);
    // Bild's menu copies and saves what it shows.
    pictureMenu_ = std::make_unique<PictureMenu>(*Bild);
    // The events of the form and its controls, each to its handler below.
    Bind(this, &TForm::OnCreate, this, &TfrmMain::FormCreate);
    Bind(btnGo, &TBitBtn::OnClick, this, &TfrmMain::btnGoClick);
    Bind(btnClose, &TBitBtn::OnClick, this, &TfrmMain::btnCloseClick);
    Bind(lblMorvane, &TLabel::OnClick, this, &TfrmMain::lblMorvaneClick);
#ifdef __EMSCRIPTEN__
    // A page opened by a picture's link shows that picture, as if its values were typed.
    FollowPageLink({*txtZeilen, *txtModul, *txtPSize, *btnGo});
#endif

    // The readout is for whoever debugs the program.
    lblMaxUsed->SetVisible(IsDebuggerPresent());
}

void TfrmMain::FormCreate(TObject*)
{
    PrepareBildCanvas(Bild->Canvas());
}

void TfrmMain::btnGoClick(TObject*)
{
    RunTriangle(*this);
}

void TfrmMain::ForgetPicture()
{
    // The picture on the screen stays, and with it what it shows; only its whole
    // triangle is no longer the last run's.
    if (!pictureFacts_.Run)
        return;
    pictureFacts_.Run.reset();
    TellPictureFacts();
}

void TfrmMain::DescribePicture(const RunParameters& run)
{
    pictureFacts_ = FactsOfRun(run);
    TellPictureFacts();
}

void TfrmMain::TellPictureFacts()
{
    Bild->SetAccessibleDescription(pictureFacts_.Description);
    pictureMenu_->SetFacts(pictureFacts_);
}

void TfrmMain::btnCloseClick(TObject*)
{
    Close();
}

void TfrmMain::lblMorvaneClick(TObject*)
{
    ShellOpen(MakerUrl);
}

void TfrmMain::SetCursor(TCursor cursor)
{
    Screen->SetCursor(cursor);
}
