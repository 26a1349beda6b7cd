/*
 * Picks the template, adds rows and sets the title for the small insurance item dialogs, reading
 * the component catalogue only while the context has a period state.
 */
#include "forms/PojPolozkaOkno.h"

#include "forms/MrizkaPoli.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr int kPojPolozkaJina = 13005;

} // namespace

int PojPolozkaSablona(const CBoFormKontext& kontext, quint16 kod, int vypocet, int sablona)
{
    // A negative method means no condition: the given template is used unchecked.
    if (vypocet < 0)
        return sablona;
    const bool shoda =
        kontext.GetCasovyStav() && kontext.GetSlozkyStav().GetVypocet(kod) == vypocet;
    return shoda ? sablona : kPojPolozkaJina;
}

void PojPolozkaRadek(QWidget* okno, QGridLayout* mrizka, const QString& popis, int id,
                     bool jenCteni)
{
    // The row count as index appends below the existing rows.
    QLineEdit* edit = PridatEdit(okno, mrizka, mrizka->rowCount(), 0, popis, id, 0);
    if (jenCteni) {
        edit->setReadOnly(true);
        // Tab then passes over a field that cannot be edited.
        edit->setFocusPolicy(Qt::NoFocus);
    }
}

void PojPolozkaTitulek(const CBoFormKontext& kontext, QWidget* okno, const QString& titulek,
                       quint16 kod)
{
    // Without a period state the title ends after the slash.
    const QString nazev =
        kontext.GetCasovyStav() ? kontext.GetSlozkyStav().GetNazev(kod) : QString();
    okno->setWindowTitle(titulek + QStringLiteral(" / ") + nazev);
}
