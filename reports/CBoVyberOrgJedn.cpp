/*
 * Maps a report id to a preset code, the code to a kind of unit, and fills a list with the units
 * of that kind. Report 6, for example, gives preset 100 and so kStrediska. Druhy() decides which
 * kinds can be listed: report 75 leads to kStatistika, which is not among them, so NaplnitJednotky
 * returns false for it.
 */
#include "reports/CBoVyberOrgJedn.h"

#include "common/CItemSink.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoValutyStav.h"

const std::array<CBoVyberOrgJedn::Druh, 7>& CBoVyberOrgJedn::Druhy()
{
    static const std::array<Druh, 7> druhy{{{kUtvary, 5832},
                                            {kZdroje, 5753},
                                            {kStrediska, 5748},
                                            {kCinnosti, 5749},
                                            {kZakazky, 5750},
                                            {kDivize, 5747},
                                            {kZeme, 5754}}};
    return druhy;
}

qint32 CBoVyberOrgJedn::DruhPredvolby(qint32 predvolba)
{
    switch (predvolba) {
    case 0:
    case 140:
    case -1:
        return kUtvary;
    case 1:
        return kDivize;
    case 2:
        return kStatistika;
    case 100:
        return kStrediska;
    case 101:
        return kCinnosti;
    case 102:
        return kZakazky;
    case 110:
        return kZdroje;
    case 120:
        return kZeme;
    default:
        return 0;
    }
}

qint32 CBoVyberOrgJedn::PredvolbaSestavy(quint16 kodLst)
{
    switch (kodLst) {
    case 5:
    case 29:
    case 30:
    case 50:
        return 0;
    case 6:
    case 52:
        return 100;
    case 7:
    case 59:
        return 102;
    case 8:
    case 58:
        return 101;
    case 51:
    case 53:
        return 1;
    case 60:
    case 61:
        return 110;
    case 62:
    case 63:
        return 120;
    case 75:
        return 2;
    default:
        return 140;
    }
}

bool CBoVyberOrgJedn::MaJednotky(qint32 druh)
{
    for (const Druh& d : Druhy()) {
        if (d.kod == druh)
            return true;
    }
    return false;
}

bool CBoVyberOrgJedn::NaplnitJednotky(CItemSink& list) const
{
    // This check comes before the list is emptied, so that a refused kind leaves its content
    // alone.
    if (!MaJednotky(m_druh))
        return false;
    list.ResetContent();
    // True means that the kind can be listed, not that units were found: without a state or data
    // service the list is left empty.
    if (!m_stav)
        return true;
    const CBoMesicKontext kontext = CBoMesicKontext::VUziti(*m_stav);
    // Countries come from the currency state and need neither the firm's id nor its data service,
    // so they are handled before both are fetched.
    if (m_druh == kZeme) {
        kontext.GetValutyStav().FillZemeListBox(&list);
        return true;
    }
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    if (!data)
        return true;
    const qint32 firma = kontext.GetFirmaId();
    switch (m_druh) {
    case kUtvary:
        data->FillListBoxUtvar(&list, firma, 0);
        break;
    case kZdroje:
        data->FillListBoxZdroj(&list, firma, 0);
        break;
    case kStrediska:
        data->FillListBoxStred(&list, firma, 0);
        break;
    case kCinnosti:
        data->FillListBoxCinnost(&list, firma, 0);
        break;
    case kZakazky:
        data->FillListBoxZakazka(&list, firma, 0);
        break;
    case kDivize:
        data->FillListBoxDivize(&list, firma, 0);
        break;
    // A kind added to Druhy() needs its own case above, or it ends here with an empty list and
    // true.
    default:
        break;
    }
    return true;
}
