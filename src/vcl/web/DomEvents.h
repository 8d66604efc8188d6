#pragma once

// Starts the page's listeners, which call the entry points of DomEvents.cpp.
void StartDomEvents();
