#pragma once

// The mouse cursor over the whole application.
enum TCursor { crDefault, crHourGlass };
