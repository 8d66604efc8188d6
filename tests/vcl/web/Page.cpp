/*
 * Evaluates JavaScript in the page, and builds the key presses, the focus query and the fixture on
 * that. Eval calls into JavaScript twice: the first call leaves the string in
 * globalThis.kolbrinTestResult, the second copies it out, so no other evaluation may come between.
 * The page outlives a test, so TearDown empties it and resets the window's size and ratio.
 */
#include "Page.h"

#include <emscripten.h>

namespace {

// The expression's value kept as a string, and its length in UTF-8; then copied out.
EM_JS(int, EvaluateToString, (const char* expression), {
    globalThis.kolbrinTestResult = String(
        (function(document) { return eval(UTF8ToString(expression)); })(window.document));
    return lengthBytesUTF8(globalThis.kolbrinTestResult);
});
EM_JS(void, CopyResult, (char* out, int size), { stringToUTF8(globalThis.kolbrinTestResult, out, size); });

} // namespace

std::string Eval(const std::string& expression)
{
    // The length is counted in JavaScript, so a NUL inside the value is kept; the extra byte in
    // the copy is for stringToUTF8's terminator.
    std::string result(std::size_t(EvaluateToString(expression.c_str())), '\0');
    CopyResult(result.data(), int(result.size()) + 1);
    return result;
}

bool PressEvent(const std::string& init, int keyCode)
{
    // Without cancelable, defaultPrevented would stay false whatever a handler did.
    return Eval("(() => { const event = new window.KeyboardEvent('keydown', Object.assign({bubbles: true,"
                " cancelable: true}, " + init + "));"
                " Object.defineProperty(event, 'keyCode', {value: " + std::to_string(keyCode) + "});"
                " (document.activeElement || document.body).dispatchEvent(event);"
                " return event.defaultPrevented; })()")
           == "true";
}

bool Press(const std::string& key, const std::string& modifiers)
{
    const auto has = [&](const char* modifier) {
        return modifiers.find(modifier) != std::string::npos ? "true" : "false";
    };
    std::string quoted;
    // The key goes into a single-quoted literal: ' becomes \' and a backslash is doubled.
    for (char c : key)
        quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return PressEvent(std::string("{key: '") + quoted + "', shiftKey: " + has("Shift") + ", ctrlKey: " + has("Ctrl")
                      + ", altKey: " + has("Alt") + ", metaKey: " + has("Meta") + "}");
}

std::string FocusedId()
{
    return Eval("document.activeElement === document.body ? '' : document.activeElement.id");
}

void PageTest::SetUp()
{
    int argc = 1;
    char name[] = "kolbrin";
    char* argv[] = {name, nullptr};
    application = std::make_unique<TApplication>(argc, argv);
    application->SetTitle("Vevedede");
    application->CreateForm(form);
    form->Show();
}

void PageTest::TearDown()
{
    application.reset();
    Eval("document.body.innerHTML = ''; document.documentElement.className = ''; window.devicePixelRatio = 1;"
         " window.innerWidth = 1024; window.innerHeight = 768");
}
