/*
 * Changes the row of an existing user: the dialog's fields, the name, or the password. The rights
 * are checked first, and a refusal returns 3 with nothing written. The two row updates select the
 * row by firm and user id together and run inside a transaction scope that is committed once the
 * update has returned; the password goes through m_data instead.
 */
#include "app/CBoZulSprava.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoRowMapper.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

int CBoZulSprava::UlozitUzivatele(qint32 uzivatel,
                                  const CDaoZulpasDataPrihlaseni::NovyUzivatel& udaje)
{
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    // The language texts are prepared before the transaction scope opens, so the questions this
    // may put to the user are not asked while that scope is held.
    m_data.PripravitTextyJazyka(m_stav.GetFirma(), udaje.jazyk, zeptat());
    CDaoScopeGuard scope(m_data.GetTransScope());
    CDaoUzivatel table(nullptr);
    CDaoRowMapper(m_data).Update(table,
                                 CDaoRowValues()
                                     .Long(QStringLiteral("firma_id"), m_stav.GetFirma())
                                     .Long(QStringLiteral("uuzivatel_id"), uzivatel),
                                 CDaoRowValues()
                                     .Text(QStringLiteral("uzivjmeno"), udaje.jmeno, 255)
                                     .Text(QStringLiteral("uplne_jmeno"), udaje.uplneJmeno, 255)
                                     .Text(QStringLiteral("telefon"), udaje.telefon, 255)
                                     .Byte(QStringLiteral("jazyk"), udaje.jazyk)
                                     .Byte(QStringLiteral("uzivfunkce"), udaje.funkce));
    // An exception from the update skips this line, so the scope ends without a commit.
    scope.Commit();
    return kPristupPlny;
}

int CBoZulSprava::UlozitJmenoUzivatele(qint32 uzivatel, const QString& jmeno,
                                       const QString& prijmeni)
{
    // Id 0 is refused even to an administrator, and also when the logged-in user's own id is 0.
    // Otherwise either full access or the user's own id is enough: user 7 without the
    // administrator's bit may rename 7 but not 8.
    if (uzivatel == 0 ||
        (GetPristup() != kPristupPlny && uzivatel != m_stav.GetUzivatelRef().GetId()))
        return kPristupOdepren;
    CDaoScopeGuard scope(m_data.GetTransScope());
    CDaoUzivatel table(nullptr);
    CDaoRowMapper(m_data).Update(
        table,
        CDaoRowValues()
            .Long(QStringLiteral("firma_id"), m_stav.GetFirma())
            .Long(QStringLiteral("uuzivatel_id"), uzivatel),
        CDaoRowValues()
            .Text(QStringLiteral("pjmeno"), jmeno.trimmed(), 255)
            .Text(QStringLiteral("prijmeni"), prijmeni.trimmed(), 255)
            .Text(QStringLiteral("uplne_jmeno"), SpojitJmeno(jmeno, prijmeni), 255));
    scope.Commit();
    return kPristupPlny;
}

int CBoZulSprava::NastavitHeslo(qint32 uzivatel, const QString& heslo)
{
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    // A password chosen for another user is his only until his first login.
    const QString ulozene = uzivatel == m_stav.GetUzivatelRef().GetId()
                                ? CBoHesloUzivatele::Vytvorit(heslo)
                                : CBoHesloUzivatele::VytvoritDocasne(heslo);
    // Stopping here keeps an empty text from replacing the password already stored. The caller
    // gets the same 3 as for missing rights and cannot tell the two apart.
    if (ulozene.isEmpty())
        return kPristupOdepren;
    m_data.SetUzivatelHeslo(m_stav.GetFirma(), uzivatel, ulozene);
    return kPristupPlny;
}
