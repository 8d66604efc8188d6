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

void TfrmMain::ForgetPicture()
{
    // The picture on the screen stays, and with it what it shows; only its whole
    // triangle is no longer the last run's.
    if (pictureFacts_.Rows == 0)
        return;
    pictureFacts_.Rows = 0;
    Bild->SetPictureFacts(pictureFacts_);
}

void TfrmMain::DescribePicture(std::int32_t rows, std::int32_t divisor, std::int32_t markerSize)
{
    const std::string r = std::to_string(rows), d = std::to_string(divisor);
    const std::string lines = r + (rows == 1 ? " Zeile" : " Zeilen");
    pictureFacts_ = {.Description = "Zeilen: " + r + ". Markiert: die durch " + d + " teilbaren Zahlen.",
                     .Title = "Pascal'sches Dreieck: " + lines + ", durch " + d + " teilbare Zahlen markiert",
                     .Software = "Kolbrin " KOLBRIN_VERSION,
                     .FileName = "Pascal-Dreieck " + lines + " Teiler " + d + ".png",
                     .Rows = rows,
                     .Divisor = divisor,
                     .MarkerSize = markerSize};
    Bild->SetPictureFacts(pictureFacts_);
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
