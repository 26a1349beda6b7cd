#pragma once

class QDialog;
class QScrollArea;

// A form that opens taller than the screen, or grows when rows appear as the clerk types,
// would push its confirming buttons below the screen or away from under the cursor. The body
// of such a form (everything above its row of buttons) scrolls in a frameless area instead,
// and the buttons keep their place at the foot of the window.
namespace posuvne_telo {

// Moves every item of the dialog's vertical top layout but the last one, which holds its
// buttons, into a scroll area put in their place, and sizes the dialog as the body needs as
// far as the screen allows. Null, and the dialog left as it was, when its top layout is not
// a vertical box whose last item holds a button. Once done, later calls return the same area.
QScrollArea* Obalit(QDialog* dialog);

} // namespace posuvne_telo
