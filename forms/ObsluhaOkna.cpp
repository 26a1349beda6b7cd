/*
 * Runs a window's handler and turns whatever it throws into a warning box, after which the caller
 * sees a normal return.
 */
#include "forms/ObsluhaOkna.h"

#include "common/CZulpasException.h"
#include "forms/KontrolaKody.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <exception>

namespace {

void ukazatChybu(QWidget* okno, const QString& text) noexcept
{
    // Building the box can throw too, and an exception leaving this noexcept function would end
    // the program.
    try {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                        QMessageBox::Ok, okno);
        box.exec();
    } catch (...) {
        // Nothing more can be said: the window goes on.
    }
}

} // namespace

void ObsluhaOkna(QWidget* okno, const std::function<void()>& obsluha) noexcept
{
    // Handlers are tried in order, so the specific one stands first.
    try {
        obsluha();
    } catch (const CZulpasException&) {
        ukazatChybu(okno, platform::tr(kKodMimoRozsahVypoctu));
    } catch (const std::exception& e) {
        ukazatChybu(okno, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ukazatChybu(okno, platform::tr(CZulpasException::kMessageId));
    }
}
