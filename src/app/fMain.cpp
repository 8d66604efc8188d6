#include "fMain.h"

#include "Debugger.h"
#include "Screen.h"
#include "TriangleRun.h"

#include <QDesktopServices>
#include <QUrl>

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* Owner)
    : TForm(Owner)
{
    setupUi(this);
    // The events of the form and its controls, each to its handler below.
    connect(this, &TForm::OnCreate, this, &TfrmMain::FormCreate);
    connect(btnGo, &TBitBtn::OnClick, this, &TfrmMain::btnGoClick);
    connect(btnClose, &TBitBtn::OnClick, this, &TfrmMain::btnCloseClick);
    connect(lblMorvane, &TLabel::OnClick, this, &TfrmMain::lblMorvaneClick);

    // The readout is for whoever debugs the program.
    lblMaxUsed->setVisible(IsDebuggerPresent());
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
    const std::string r = std::to_string(rows), d = std::to_string(divisor);
    const std::string lines = r + (rows == 1 ? " Zeile" : " Zeilen");
    Bild->SetPictureFacts({.Description = "Zeilen: " + r + ". Markiert: die durch " + d + " teilbaren Zahlen.",
                           .Title = "Pascal'sches Dreieck: " + lines + ", durch " + d + " teilbare Zahlen markiert",
                           .Software = "Kolbrin " KOLBRIN_VERSION,
                           .FileName = "Pascal-Dreieck " + lines + " Teiler " + d + ".png"});
}

void TfrmMain::btnCloseClick(TObject*)
{
    Close();
}

void TfrmMain::lblMorvaneClick(TObject*)
{
    // Handed to the desktop's opener without a shell; whether it succeeds shows nowhere.
    QDesktopServices::openUrl(QUrl(MakerUrl));
}

void TfrmMain::SetCursor(TCursor cursor)
{
    Screen->SetCursor(cursor);
}
