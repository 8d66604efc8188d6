// Keys by their DOM names for the drivers that speak WebDriver's key actions
// (Firefox over BiDi, WebKitGTK over WebDriver classic): those take a named key
// only as its code point, and read Enter's name as the keypad's.
const points = {
    Backspace: "\uE003", Tab: "\uE004", Enter: "\uE006", NumpadEnter: "\uE007", Shift: "\uE008", Control: "\uE009",
    Alt: "\uE00A", Escape: "\uE00C", Space: " ", PageUp: "\uE00E", PageDown: "\uE00F", End: "\uE010", Home: "\uE011",
    ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015", Insert: "\uE016", Delete: "\uE017",
    Meta: "\uE03D",
};
for (let n = 1; n <= 12; ++n)
    points[`F${n}`] = String.fromCharCode(0xE030 + n);

const point = (key) => points[key] ?? key;

// The DOM's key names over a keyboard whose down, up and press take code points.
export function webDriverKeys(keyboard) {
    return {
        down: (key) => keyboard.down(point(key)),
        up: (key) => keyboard.up(point(key)),
        press: (key) => keyboard.press(point(key)),
        type: (text) => keyboard.type(text),
    };
}
