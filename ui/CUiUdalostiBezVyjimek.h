#pragma once

#include <QString>
#include <functional>

// The application's dispatch of one event, kept from ending the program: an exception that
// would leave a paint or another event handler (a stored value a window cannot show, say) is
// logged and reported to the clerk in a message box once the event is over, and the event
// counts as not handled, so that the window stays. While a report waits or is shown, further
// failures are only logged: a window that fails on every paint does not pile up boxes.
class CUiUdalostiBezVyjimek
{
public:
    // Runs the dispatch; its result, or false when it ended by an exception.
    bool Dorucit(const std::function<bool()>& doruceni) noexcept;

private:
    void nahlasit(const QString& duvod) noexcept;

    bool m_hlasi = false;
};
