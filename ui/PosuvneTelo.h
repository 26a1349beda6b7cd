#pragma once

class QDialog;
class QScrollArea;

// A form larger than the screen it opens on would put its confirming buttons below the screen,
// and push them further away when rows appear as the clerk types. The body of such a form
// (everything above its row of buttons) scrolls in a frameless area instead, the form keeps
// the screen's size and the buttons their place at its foot.
namespace posuvne_telo {

// For a dialog whose size (its hint, its least size, a size given before) exceeds the screen's
// free area less a title bar: moves every item of its vertical top layout but the last one,
// which holds its buttons, into a scroll area put in their place, and sizes the dialog to the
// screen. Null, and the dialog left as it was, when it fits or its top layout is not a
// vertical box whose last item holds a button. Once done, later calls return the same area.
QScrollArea* Obalit(QDialog* dialog);

// Obalit now (its result), and again whenever the open dialog is to be laid out anew (rows shown as
// the clerk types): a form that fitted when it opened and grows past the screen starts to scroll
// its body, keeping its size and place, so its buttons stay where they were. Calling it again
// adds no second watch.
QScrollArea* Hlidat(QDialog* dialog);

} // namespace posuvne_telo
