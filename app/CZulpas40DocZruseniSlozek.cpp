// The removal of wage components from the employees' monthly lists of the month in use: the
// employees of the table's selection or a new choice by settlement, filtered by personal
// numbers; each one's items of the chosen categories and codes removed, the month computed
// again and the employee stored.

#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CBoKZslozWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/jobs/CBoPruchodPracovniku.h"
#include "platform/StringTable.h"

#include <QRegularExpression>
#include <QSet>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kZruseniInicializace = 1656; // "Inicializace seznamu pracovníků"
constexpr int kZruseniPracovnik = 5382;    // "(%d) Zpracovává pracovník - %s [%s]"

// The month's own items (origin 0) of the list that the choice removes; how many.
template <class Seznam>
int zruseniOdebrat(Seznam& seznam, bool kategorie, const CBoKZslozWiz& volba)
{
    if (!kategorie)
        return 0;
    const auto pred = seznam.size();
    seznam.remove_if([&volba](const auto& polozka) {
        return polozka.odkud == 0 && volba.SmiZrusit(polozka.kod);
    });
    return int(pred - seznam.size());
}

// The monthly list an item of the code is shown and deleted in: wages, compensations and
// benefits, advances and deductions, and the tax and insurance list for the rest.
int zruseniSeznam(quint16 kod)
{
    switch (kod / 1000) {
    case 1:
        return 44140;
    case 2:
        return 44141;
    case 4:
    case 5:
        return 44134;
    default:
        return 44133;
    }
}

} // namespace

int CZulpas40Doc::ZrusitSlozky(CBoKZslozWiz& volba)
{
    if (m_kontext.GetFirmaId() == 0 || m_appStav.IsStepMode() || !OveritPrikaz(kPrikazZrusitSlozky))
        return 0;
    // An item is removed only where the user may delete it in the monthly list that shows it.
    volba.SetPravoZruseni(
        [this](quint16 kod) { return CheckKodDeleteVe(zruseniSeznam(kod), kod, false); });
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // The open employee is stored first: his month may be among those changed.
    if (stroj.IsOtevren() && !m_appStav.CanLeaveView())
        return 0;
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();

    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(kPrikazZrusitSlozky, QString());
    progress->SetMessage(platform::tr(kZruseniInicializace));
    std::set<qint32> pracovnici;
    if (volba.m_vyberPracovniku == 0) {
        m_vyber.CollectPracIds(pracovnici);
    } else if (volba.m_prvniVyuctovani || volba.m_druheVyuctovani) {
        // The first settlement group is the one without the second's mark, and both together
        // take every employee.
        QList<qint32> mesicni;
        GetData<CDaoZulpasDataPracovnik>().LoadPracovnikIdList(m_stav->GetObdobiVUziti(), mesicni,
                                                               false, volba.m_druheVyuctovani != 0,
                                                               volba.m_prvniVyuctovani != 0);
        pracovnici.insert(mesicni.begin(), mesicni.end());
    }
    // A clerk kept to his own units reaches only their employees.
    if (const std::optional<std::set<qint32>> dostupni =
            GetData<CDaoZulpasDataPracovnik>().LoadPracovniciUzivatele())
        std::erase_if(pracovnici, [&](qint32 id) { return !dostupni->contains(id); });
    QSet<QString> cisla;
    for (const QString& cislo : volba.m_osobniCisla.split(
             QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts))
        cisla.insert(cislo);

    progress->SetRange(0, int(pracovnici.size()));
    zruseni.SetKroku(int(pracovnici.size()));
    progress->BeginWaitCursor();
    // The employee's items of the choice removed and his month computed again; false when he
    // is not among the chosen or nothing of his goes.
    int zruseno = 0;
    // What went of each employee saved; counted once his save is committed.
    std::map<qint32, int> zrusenoPracovniku;
    const auto odebrat = [&] {
        const bool uveden = cisla.contains(stroj.m_pracovnik.osobni_cislo.trimmed());
        CBoPracMes* mesic = stroj.GetPracMes();
        if (mesic == nullptr || uveden != (volba.m_filtrOsCisel == 1))
            return false;
        progress->SetMessageLazy(stroj.ZpravaPracovnika(kZruseniPracovnik));
        int pocet = 0;
        for (CBoPomerMes& pomer : mesic->m_pomery) {
            pocet += zruseniOdebrat(pomer.m_mzdy, volba.m_mzdy != 0, volba);
            pocet += zruseniOdebrat(pomer.m_neprit, volba.m_nahrady != 0, volba);
            pocet += zruseniOdebrat(pomer.m_vysledky, volba.m_pojisteni != 0, volba);
            pocet += zruseniOdebrat(pomer.m_polozky, volba.m_dalsiPomer != 0, volba);
        }
        pocet += zruseniOdebrat(mesic->m_dane, volba.m_dan != 0, volba);
        pocet += zruseniOdebrat(mesic->m_zalohy, volba.m_zalohy != 0, volba);
        pocet += zruseniOdebrat(mesic->m_srazky, volba.m_srazky != 0, volba);
        pocet += zruseniOdebrat(mesic->m_zarazeni, volba.m_dalsiPracovnik != 0, volba);
        if (pocet == 0)
            return false;
        stroj.ComputeMzda();
        zrusenoPracovniku[stroj.m_pracovnik.ppracovnik_id] = pocet;
        return true;
    };
    // Each employee is stored as he is closed: a Cancel keeps the removals done, a failure
    // only takes back the employee it struck.
    CBoPruchodPracovniku pruchod(*m_stav, *progress, zruseni);
    pruchod.Projit(std::vector<qint32>(pracovnici.begin(), pracovnici.end()), odebrat,
                   [&](qint32 id) { zruseno += zrusenoPracovniku[id]; });
    progress->EndWaitCursor();
    // The window closes before the clerk is told.
    progress.reset();
    if (const QString zprava = pruchod.Zprava(); !zprava.isEmpty() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {zprava});
    UpdateAllViews();
    return zruseno;
}
