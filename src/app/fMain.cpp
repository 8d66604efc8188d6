#include "fMain.h"

#include "Debugger.h"
#include "Screen.h"
#include "TriangleRun.h"
#include "ui_fMain.h"

#include <QDesktopServices>
#include <QUrl>

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* Owner)
    : TForm(Owner)
{
    Ui::TfrmMain layout;
    layout.setupUi(this);
    pnlLeft = layout.pnlLeft;
    pnlTitle = layout.pnlTitle;
    pnlButtons = layout.pnlButtons;
    pnlParams = layout.pnlParams;
    btnGo = layout.btnGo;
    btnClose = layout.btnClose;
    btnStop = layout.btnStop;
    Label1 = layout.Label1;
    txtModul = layout.txtModul;
    Label2 = layout.Label2;
    txtZeilen = layout.txtZeilen;
    Label3 = layout.Label3;
    txtPSize = layout.txtPSize;
    Label4 = layout.Label4;
    lblMsg = layout.lblMsg;
    Bild = layout.Bild;
    lblMaxUsed = layout.lblMaxUsed;
    lblMorvane = layout.lblMorvane;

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
