#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CAoPotvrz313Zapis.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CAoAdresa;
class CBoPracMes;
class CAoPracPomerS;
class CDaoZulpasDataPrihlaseni;

// What the clerk chooses for a certificate over a period ("Nastavení sestavy při ukončení
// poměru"): the months, whether only the relations that ended in the window are covered (each
// over its own last months) or every relation over the months, and the relations of the run's
// only employee (none ticked: all).
struct CAoVolbyZapList
{
    CAoObdobi od;
    CAoObdobi po;
    bool ukoncene = true;
    std::set<quint16> pomery;
};

// Where the period certificates get those options: the dialog in the program; while a
// period-processing job runs, and without a provider, the defaults stay.
class IVolbyZapList
{
public:
    virtual ~IVolbyZapList() = default;
    // For the run's only employee (0 for none or several), the months offered in order, the
    // defaults in `volby`; false when the clerk closes the dialog.
    virtual bool ZvolitZapList(qint32 pracovnik, const std::vector<CAoObdobi>& mesice,
                               CAoVolbyZapList& volby) = 0;
};

// The organisation's name, "; " and the place of its address, a health insurer's preceded by
// "(", its code and ") "; empty for none.
QString GetTextOrganizacePotvrzeni(CDaoZulpasDataPrihlaseni* data, qint32 firma, qint32 org);

// A period counts as set with a month of 1 to 12 in a year after 1990.
bool IsObdobiPotvrzeniPlatne(const CAoObdobi& obdobi);

// The base of the certificates an employer issues for one employee over a chosen period: the
// choice of period and relations, one head per covered relation, and the months of the
// employee's run (the union of the covered relations' periods). The previous run's rows of the
// data code go when the source is made; each employee's rows are written when he is finished.
class CBoZdrojPotvrzObdobi : public CBoZdroj
{
public:
    CBoZdrojPotvrzObdobi(CDBSestavy* sestavy, const CAoZdrojParam& param,
                         const std::set<qint32>& pracovnici, IVolbyZapList* volby);

    void Init(const CAoSestParam* definice) override;
    void BeginPracovnik(qint32 argument) override;
    void Finish() override;

    const CAoVolbyZapList& GetVolby() const { return m_volby; }
    const std::vector<CAoPotvrzHlav>& GetHlavy() const { return m_hlavy; }
    // The last month of a covered relation's own period (an empty period for another).
    CAoObdobi GetKonecObdobiPomeru(quint16 pomer) const;

protected:
    // Each certificate reads its own options of the definition.
    virtual void ParseParams(const CAoSestParam* definice) = 0;
    // The employment certificates' open: their further data, excluded periods and deductions
    // of the data code of an earlier run deleted.
    void OpenPot313();
    // Completes what a covered relation writes besides its head.
    virtual void DoplnitZapis(CAoPotvrz313Zapis& zapis) { Q_UNUSED(zapis); }

    // The month of a relation's last day that the certificate reports up to: the month of its
    // end, or the run's last month when it has no end or ends later.
    CAoObdobi GetMesicHlaseni(const CAoPotvrzHlav& hlava) const;
    // The relation's last day for the certificate: its end, or the last day of the run's last
    // month when it has none or ends later.
    COleDateTime GetKonecHlaseni(const CAoPotvrzHlav& hlava) const;

    // The text of the health insurer the month's assignment names (GetTextOrganizacePotvrzeni);
    // empty without one.
    QString GetTextOrganizace(const CBoPracMes* mesic) const;
    // The relation kind judged in the last month of the last covered relation: 2 an agreement
    // to perform a job, 1 another agreement, 0 an employment.
    qint16 GetDruhPomeru(const CAoPracPomerS& pomer) const;

    std::vector<CAoPotvrzHlav> m_hlavy;
    // The period of the last relation handled: the relation kind is judged in its last month.
    CAoObdobi m_pomerOd;
    CAoObdobi m_pomerDo;

private:
    std::map<quint16, CAoObdobi> m_konecPomeru;
    CAoPotvrzHlav novaHlava(const CAoPracPomerS& pomer, const CAoAdresa* adresa) const;
    QString klicPracovnika() const;

    IVolbyZapList* m_volbyZdroj = nullptr;
    qint32 m_jedinyPracovnik = 0;
    CAoVolbyZapList m_volby;
    CAoObdobi m_zvoleneOd;
    CAoObdobi m_zvoleneDo;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPotvrzeni> m_potvrzeni;
};
