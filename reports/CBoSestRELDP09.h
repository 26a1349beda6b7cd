#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoFormReldp09.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class CAoSestStrana;
class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The printed pension-insurance record sheets of the 2009 form: the sheets of the work tables
// (kinds 84 with the form, 93 onto pre-printed forms) or of a stored batch (45 with the form, 46
// onto pre-printed forms), one or two sheets a portrait page. A page keeps only its keys (upper
// and lower sheet: office, employee, sheet page) and its line counts (upper + 10 x lower) and
// is drawn anew from the tables each time.
class CBoSestRELDP09 : public CBoSestava
{
public:
    static constexpr int kDruhPrace = 84;
    static constexpr int kDruhPracePredtisk = 93;
    static constexpr int kDruhDavka = 45;
    static constexpr int kDruhDavkaPredtisk = 46;

    CBoSestRELDP09(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    // The stored batch a kind 45 or 46 prints, and the one employee whose sheets alone are
    // printed (none: the whole batch); takes the batch's issue date. The constructor takes
    // them from the parameters: the batch from the export settings' value, the employee from
    // the subject.
    void SetDavka(qint32 davka, std::optional<qint32> pracovnik = std::nullopt);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    // The elements of one page from its keys.
    void BuildStrana(CAoSestStrana& strana);

    // Whether a finished print of this report may be kept as a batch: its sheets come from the
    // work tables and it went to a printer, not to the preview or a file.
    bool MuzeUlozitDavku(bool tiskarna) const;

    bool IsDvojice() const { return m_dvojice; }
    bool IsDvaKrat() const { return m_dvaKrat; }
    bool IsVzor() const { return m_vzor; }
    bool IsJenData() const { return m_jenData; }
    int GetPosunKrizkuX() const { return m_krizekX; }
    int GetPosunKrizkuY() const { return m_krizekY; }

private:
    void addList(CAoSestStrana::Klic klic, int faktor, int& kod) const;
    void pridatStranu(const CAoSestStrana::Klic& horni, const CAoSestStrana::Klic& dolni);

    CDBSestavy* m_sestavy;
    CAoFormReldp09 m_form;
    bool m_naVysku = true;
    bool m_dvojice = false;
    bool m_dvaKrat = false;
    bool m_korekce = true;
    bool m_vzor = false;
    bool m_jenData = true;
    bool m_zPracovnich = true;
    qint32 m_davka = 0;
    std::optional<qint32> m_pracovnik;
    COleDateTime m_vydano;
    int m_krizekX = 0;
    int m_krizekY = 0;
};

// After a print job that ended without error or cancel: when it printed
// the 2009 sheets (or those of the form valid to 2008) of the work tables from one of the annual
// report views (44147, 44178) and the clerk answers Yes to "Mají se tištěné evidenční listy označit
// jako dávka?", the sheets are stored as a new batch in one short transaction. The new batch
// number, else 0.
class CZulpasSestavy;
// `tiskarna`: the job's pages went to a printer, none to a file or the preview.
qint32 UlozitDavkuPoTisku(const CZulpasSestavy& tisk, CDBSestavy& sestavy, int aktivniView,
                          bool tiskarna, const std::function<bool(const QString&)>& zeptat);

// The printed 2009 record sheets over the report data service.
void RegisterSestavyReldp09(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);

// The stored batch of record sheets that the parameters of a report print (kinds 45 and 46,
// the batch in the export settings' value; of data code 84 the 2009 form, else the older one),
// 0 for any other report.
qint32 DavkaReldp(quint16 kod, const CAoSestParam& param);
