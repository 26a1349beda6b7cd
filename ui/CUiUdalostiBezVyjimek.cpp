#include "ui/CUiUdalostiBezVyjimek.h"

#include "common/CZulpasException.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <exception>

namespace {
constexpr int kChybaUdalosti = 43023;
}

bool CUiUdalostiBezVyjimek::Dorucit(const std::function<bool()>& doruceni) noexcept
{
    try {
        return doruceni();
    } catch (const CZulpasException& chyba) {
        const QString text = chyba.GetErrorMessage();
        nahlasit(text.isEmpty() ? QString::fromUtf8(chyba.what()) : text);
    } catch (const std::exception& chyba) {
        nahlasit(QString::fromUtf8(chyba.what()));
    } catch (...) {
        nahlasit(QString());
    }
    return false;
}

void CUiUdalostiBezVyjimek::nahlasit(const QString& duvod) noexcept
{
    try {
        qWarning("An event handler failed: %s", qUtf8Printable(duvod));
        if (m_hlasi || !qApp)
            return;
        m_hlasi = true;
        // A paint cannot open a modal box inside itself: the box comes once the event is over.
        const QString text = platform::formatPrintf(platform::tr(kChybaUdalosti), {duvod});
        QTimer::singleShot(0, qApp, [this, text] {
            QPointer<QWidget> okno = QApplication::activeWindow();
            QMessageBox::critical(okno, QApplication::applicationName(), text);
            m_hlasi = false;
        });
    } catch (...) {
        // Nothing more can be said; the event still counts as not handled.
    }
}
