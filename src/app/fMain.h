#pragma once

// The main window: the three fields, the buttons, the message line and the picture
// area Bild, built from the stored layout fMain.ui, whose generated class holds the
// controls under their names there. "Los" starts the triangle run (RunTriangle),
// which reaches the window only through TriangleWindow; Bild's menu (PictureMenu)
// copies and saves what the run drew.

#include "Form.h"
#include "PictureFacts.h"
#include "PictureMenu.h"
#include "TriangleWindow.h"
#include "ui_fMain.h"

#include <memory>

// The maker's web page, opened by a click on the notice.
inline constexpr const char* MakerUrl = "https://www.example.org/kolbrin";

class TfrmMain : public TForm, public Ui::TfrmMain, private TriangleWindow {
public:
    explicit TfrmMain(TComponent* Owner = nullptr);

    void FormCreate(TObject* Sender);
    void btnGoClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void lblMorvaneClick(TObject* Sender);

private:
    std::string ZeilenText() const override { return txtZeilen->Text(); }
    std::string ModulText() const override { return txtModul->Text(); }
    std::string PSizeText() const override { return txtPSize->Text(); }
    void FocusZeilen() override { txtZeilen->SetFocus(); }
    void FocusPSize() override { txtPSize->SetFocus(); }
    void SetMsg(const std::string& text) override { lblMsg->SetCaption(text); }
    void SetMaxUsed(const std::string& text) override { lblMaxUsed->SetCaption(text); }
    void SetGoEnabled(bool enabled) override { btnGo->SetEnabled(enabled); }
    void SetCloseEnabled(bool enabled) override { btnClose->SetEnabled(enabled); }
    void SetStopVisible(bool visible) override { btnStop->SetVisible(visible); }
    void BringStopToFront() override { btnStop->BringToFront(); }
    void SetCursor(TCursor cursor) override;
    TCanvas& BildCanvas() override { return Bild->Canvas(); }
    void ShowProgress() override { Bild->Present(); }
    void ForgetPicture() override;
    void DescribePicture(const RunParameters& run) override;
    // Tells screen readers and the picture's menu what Bild now shows.
    void TellPictureFacts();

    std::unique_ptr<PictureMenu> pictureMenu_; // Bild's, made once the layout is
    PictureFacts pictureFacts_;                // what Bild was last told of its picture
};

extern TfrmMain* frmMain;
