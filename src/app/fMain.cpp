#include "fMain.h"

#include "Debugger.h"
#include "Screen.h"
#include "Shell.h"
#include "TriangleRun.h"

#include <string>

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(TComponent* Owner)
    : TForm(Owner)
{
    setupUi(this);
    // The events of the form and its controls, each to its handler below.
    Bind(this, &TForm::OnCreate, this, &TfrmMain::FormCreate);
    Bind(btnGo, &TBitBtn::OnClick, this, &TfrmMain::btnGoClick);
    Bind(btnClose, &TBitBtn::OnClick, this, &TfrmMain::btnCloseClick);
    Bind(lblMorvane, &TLabel::OnClick, this, &TfrmMain::lblMorvaneClick);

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

void TfrmMain::DescribePicture(std::int32_t rows, std::int32_t divisor)
{
    Bild->SetDescription("Zeilen: " + std::to_string(rows) + ". Markiert: die durch " + std::to_string(divisor)
                         + " teilbaren Zahlen.");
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
