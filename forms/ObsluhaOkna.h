#pragma once

#include <functional>

class QWidget;

// Runs what a form window does in answer to the clerk's input (a slot, an event handler), so
// that nothing thrown on the way leaves the Qt event loop, which would end the program. A
// computation that cannot hold the typed values is reported with message 16976 over the
// window, any other failure with its text; the window stays open as it is.
void ObsluhaOkna(QWidget* okno, const std::function<void()>& obsluha) noexcept;
