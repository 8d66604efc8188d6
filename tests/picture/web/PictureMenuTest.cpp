// The picture's menu on the web backend, in jsdom's page: the menu the box asks
// for, a save chosen there becoming a download, a whole triangle's save in turns,
// the copy without a clipboard, the keys, and a page's call for a menu that is gone.

#include "Page.h"
#include "PictureFacts.h"
#include "PictureMenu.h"
#include "PngFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

extern "C" {
void kolbrin_picture_menu_run(std::uintptr_t handle, int command);
int kolbrin_picture_menu_step(std::uintptr_t handle);
}

namespace {

const PictureFacts Facts = FactsOfRun({100, 14, 5});

class PictureMenuTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The menu's script takes the page's globals, as a browser has them; the
        // browser's download takes the link's name and file.
        Eval("globalThis.document = window.document; globalThis.navigator = window.navigator;"
             " window.downloads = [];"
             " globalThis.URL.createObjectURL = function(file) { window.file = file; return 'blob:1'; };"
             " window.HTMLAnchorElement.prototype.click = function() { window.downloads.push(this.download); }");
        menu = std::make_unique<PictureMenu>(*form->Bild);
    }

    void TearDown() override
    {
        menu.reset();
        PageTest::TearDown();
    }

    std::string Entries()
    {
        return Eval("[...document.querySelectorAll('#BildMenu [role=menuitem]')]"
                    ".map(function(item) { return (item.getAttribute('aria-disabled') ? '-' : '+') + item.textContent; })"
                    ".join('|')");
    }

    std::unique_ptr<PictureMenu> menu;
};

TEST_F(PictureMenuTest, TheBoxsMenuShowsTheEntriesAsTheyCanBeChosen)
{
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "-Bild kopieren|-Bild speichern unter …|-Ganzes Dreieck speichern …|-Link kopieren");
    EXPECT_EQ(Eval("document.getElementById('BildMenu').style.left + ' ' + document.getElementById('BildMenu').style.top"),
              "300px 40px");
    menu->SetFacts(Facts);
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "+Bild kopieren|+Bild speichern unter …|+Ganzes Dreieck speichern …|+Link kopieren");
}

TEST_F(PictureMenuTest, ASaveChosenInTheMenuIsADownloadOfThePictureAndTheStatusLineNamesIt)
{
    menu->SetFacts(Facts);
    form->Bild->ContextMenu(300, 40);
    Eval("document.querySelectorAll('#BildMenu [role=menuitem]')[1].click()");
    EXPECT_EQ(Eval("window.downloads.join('|')"), Facts.FileName);
    EXPECT_EQ(Eval("window.file.size"), std::to_string(EncodePng(form->Bild->Shown(), PngTextsOf(Facts)).size()));
    EXPECT_NE(form->lblMsg->Caption().find("gespeichert als"), std::string::npos) << form->lblMsg->Caption();
}

// The turns that the page's event loop gives, as the page's script would call
// them; a second save asked for meanwhile starts nothing.
TEST_F(PictureMenuTest, AWholeTriangleSaveIsOneDownloadAfterItsTurns)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(menu.get());
    menu->SetFacts(Facts);
    EXPECT_TRUE(Press("S", "Ctrl Shift"));
    EXPECT_TRUE(Press("s", "Ctrl"));
    EXPECT_TRUE(Press("S", "Ctrl Shift"));
    while (kolbrin_picture_menu_step(handle)) {
    }
    EXPECT_EQ(Eval("window.downloads.join('|')"), "Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png");
    EXPECT_EQ(form->lblMsg->Caption(), "Ganzes Dreieck gespeichert als „Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png“.");
}

TEST_F(PictureMenuTest, ACopyWhereTheBrowserHasNoClipboardSaysSo)
{
    menu->SetFacts(Facts);
    kolbrin_picture_menu_run(reinterpret_cast<std::uintptr_t>(menu.get()), int(PictureCommand::Copy));
    EXPECT_EQ(form->lblMsg->Caption(), PictureMenu::NoClipboardStatus);
}

// After each finished run the address is its link, which "Link kopieren" then
// copies; a run forgotten since (refused or failed) leaves both as they were.
TEST_F(PictureMenuTest, AFinishedRunsLinkIsTheAddressAndWhatTheEntryCopies)
{
    Eval("window.history.replaceState(null, '', '#zeilen=abc&x=1');"
         " window.navigator.clipboard = {writeText: function(text) { window.copied = text; return Promise.resolve(); }}");
    const std::string page = Eval("window.location.href.split('#')[0]");
    const std::string status = form->lblMsg->Caption();
    menu->SetFacts(Facts);
    EXPECT_EQ(Eval("window.location.href"), page + "#zeilen=100&teiler=14&pixel=5");
    PictureFacts forgotten = FactsOfRun({7, 2, 1});
    forgotten.Run.reset();
    menu->SetFacts(forgotten);
    EXPECT_EQ(Eval("window.location.hash"), "#zeilen=100&teiler=14&pixel=5");
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "+Bild kopieren|+Bild speichern unter …|-Ganzes Dreieck speichern …|+Link kopieren");
    Eval("document.querySelectorAll('#BildMenu [role=menuitem]')[3].click()");
    EXPECT_EQ(Eval("window.copied"), page + "#zeilen=100&teiler=14&pixel=5");
    EXPECT_EQ(form->lblMsg->Caption(), status);
}

// A page that may not change its address (in a sandboxed frame) still finishes its run.
TEST_F(PictureMenuTest, AnAddressThatCannotChangeStays)
{
    Eval("window.history.replaceState(null, '', '#teiler=abc');"
         " window.kolbrinReplace = window.history.replaceState;"
         " window.history.replaceState = function() { throw new Error('not here'); }");
    menu->SetFacts(Facts);
    Eval("window.history.replaceState = window.kolbrinReplace");
    EXPECT_EQ(Eval("window.location.hash"), "#teiler=abc");
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "+Bild kopieren|+Bild speichern unter …|+Ganzes Dreieck speichern …|+Link kopieren");
}

TEST_F(PictureMenuTest, ALinkCopyWhereTheBrowserHasNoClipboardSaysSo)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(menu.get());
    Eval("window.navigator.clipboard = undefined");
    const std::string status = form->lblMsg->Caption();
    kolbrin_picture_menu_run(handle, PictureMenu::CopyLink);
    EXPECT_EQ(form->lblMsg->Caption(), status) << "a link copied before any run";
    menu->SetFacts(Facts);
    kolbrin_picture_menu_run(handle, PictureMenu::CopyLink);
    EXPECT_EQ(form->lblMsg->Caption(), PictureMenu::NoClipboardStatus);
}

TEST_F(PictureMenuTest, WhileAWholeTriangleIsSavedTheLinkWaitsToo)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(menu.get());
    menu->SetFacts(Facts);
    EXPECT_TRUE(Press("S", "Ctrl Shift"));
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "-Bild kopieren|-Bild speichern unter …|-Ganzes Dreieck speichern …|-Link kopieren");
    while (kolbrin_picture_menu_step(handle)) {
    }
    form->Bild->ContextMenu(300, 40);
    EXPECT_EQ(Entries(), "+Bild kopieren|+Bild speichern unter …|+Ganzes Dreieck speichern …|+Link kopieren");
}

// The keys are taken from the browser, and their command runs at once.
TEST_F(PictureMenuTest, TheSavingKeysAreTheMenus)
{
    menu->SetFacts(Facts);
    EXPECT_TRUE(Press("s", "Ctrl"));
    EXPECT_EQ(Eval("window.downloads.join('|')"), Facts.FileName);
    EXPECT_FALSE(Press("k", "Ctrl"));
    EXPECT_EQ(Eval("window.downloads.length"), "1");
}

TEST_F(PictureMenuTest, ACallForAMenuThatIsGoneDoesNothing)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(menu.get());
    menu->SetFacts(Facts);
    menu.reset();
    kolbrin_picture_menu_run(handle, int(PictureCommand::Save));
    EXPECT_EQ(Eval("window.downloads.length"), "0");
}

} // namespace
