/*
 * Produces one fixed-width record per health insurer with the employer's number, the month, a
 * count and two sums. The constructor prepares the employer's data and the output choice.
 * ExportTxt loads the insurers into m_pojistovny and hands ZapisVystupy a path and a writer for
 * each, and WritePrehled then builds the record of the insurer at the given index. The list must
 * therefore stay unchanged until the writers have run.
 */
#include "export/text/CBoExportZdrPoj.h"

#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CZuFormat.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "export/text/ExportZdrPojSoubory.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QDir>

namespace {

constexpr int kPrehledTitulTiskarna = 9741;
constexpr int kPrehledUspechTiskarna = 9742;
constexpr int kPrehledChyba = 9743;
constexpr int kPrehledTitulSoubor = 9744;
constexpr int kPrehledUspechSoubor = 9745;
constexpr int kPrehledZadny = 9746;

// The kind of data of the health-insurance overview.
constexpr quint16 kPrehledKodData = 2;

} // namespace

CBoExportZdrPoj::CBoExportZdrPoj(const CAoSestParam& param, CDBSestavy& data,
                                 CBoExportTxtInfo& info)
    : CBoExport(param, data, info), m_icoZamestnavatele(ExportZdrPoj::IcoFirmy(data)),
      m_datumNahrada(GetSubString(param.lst_param, 0, QLatin1Char('\n'))),
      m_pracoviste(ExportZdrPoj::Pracoviste(data))
{
    m_chyba = platform::tr(kPrehledChyba);
    QString nazev;
    // Without an employer number the name is made from the company name, a dot and the workplace
    // number, with spaces removed: "Alfa Beta" starts the name as "AlfaBeta.". If there is no
    // payroll state either, the name starts with the dot.
    if (m_icoZamestnavatele.isEmpty()) {
        const CBoCasovyStav* stav = GetCasovyStav();
        nazev = (stav ? stav->GetFirmaNazev() : QString()) + QLatin1Char('.') +
                ExportZdrPoj::CisloNuly(m_pracoviste, 2);
        nazev.remove(QLatin1Char(' '));
    } else {
        nazev = ExportZdrPoj::NazevZamestnavatele(m_icoZamestnavatele, m_pracoviste);
    }
    const bool tiskarna = ZvolitVystup(nazev, m_data.GetSlozkaTisku());
    m_titul = platform::tr(tiskarna ? kPrehledTitulTiskarna : kPrehledTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kPrehledUspechTiskarna : kPrehledUspechSoubor);
    // The window steps once per insurer's record and stops on Cancel.
    m_zrusitelny = true;
    m_viceSouboru = true;
}

// The insurer affects the name only through its variable symbol. ExportTxt puts the file in the
// insurer's own folder, which keeps equal names apart.
QString CBoExportZdrPoj::GetNazevSouboru(qint32 pojistovna) const
{
    return ExportZdrPoj::NazevSouboru(ExportZdrPoj::VarSymbol(m_data, pojistovna), m_pracoviste);
}

int CBoExportZdrPoj::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    // Starts from an empty list, so a repeated export does not keep the insurers of the previous
    // run.
    m_pojistovny.clear();
    CDBSestavyZdrav(m_data).GetZdravPojistovny(kPrehledKodData, -1, m_pojistovny,
                                               m_param.expInfo.m_hodnota);
    // With no insurers the general error text is replaced by a more specific one, and the method
    // ends before any output is started.
    if (m_pojistovny.empty()) {
        m_chyba = platform::tr(kPrehledZadny);
        return 0;
    }
    ZacitKroky(int(m_pojistovny.size()));
    std::vector<VystupSouboru> vystupy;
    for (std::size_t i = 0; i < m_pojistovny.size(); ++i) {
        const qint32 pojistovna = m_pojistovny[i];
        // The writer captures the index, not the insurer's id; WritePrehled looks the id up in
        // m_pojistovny when it runs.
        vystupy.push_back({ExportZdrPoj::SlozkaPojistovny(m_data, pojistovna) + QLatin1Char('/') +
                               CleanExportFileName(GetNazevSouboru(pojistovna)),
                           [this, i] { WritePrehled(i); }});
    }
    return ZapisVystupy(m_info.GetFolder(),
                        QStringLiteral("PREHLEDYZP/") + ExportZdrPoj::Mesic(m_param.obdobiOd),
                        vystupy, true);
}

void CBoExportZdrPoj::WritePrehled(std::size_t index)
{
    const qint32 pojistovna = m_pojistovny[index];
    qint32 pocet = 0;
    qint32 zaklady = 0;
    qint32 pojistne = 0;
    CDBSestavyZdrav(m_data).SumZdravPojistovna(kPrehledKodData, pojistovna,
                                               m_param.expInfo.m_hodnota, pocet, zaklady, pojistne);
    // Both the store and the insurer's entry can be missing. The code is then empty and the
    // insurer's id stands in for its short name in the FormatFixedCode calls.
    CDaoZulpasDataPracovnik* db = m_data.GetData<CDaoZulpasDataPracovnik>();
    const CAoOrganAdresa* org = db ? db->FindOrganAdresa(pojistovna) : nullptr;
    const QString kod = org ? org->organizace.ico_kod : QString();
    // The record is fixed-width: a code or number that does not fit its place stops the
    // export (the insurer would read every later field wrong).
    const QString radek = org ? org->organizace.zkratka : QString::number(pojistovna);
    // The first line of lst_param overrides the date; when it is empty or "0", the accounting date
    // from the parameters is used. Either one must fit the eight places of the date field.
    QString datum = m_datumNahrada;
    if (datum.isEmpty() || datum == QLatin1String("0")) {
        static const CZuFormat formaty;
        datum = CBoMzdyStroj::FormatDatumHodnota(formaty, 25, m_param.vyuct_dat);
    }
    const CAoObdobi& mesic = m_param.obdobiOd;
    // Always gives eight characters: a longer number keeps its first eight, a shorter one gets
    // zeros on the left, so "123456" becomes "00123456" and an empty number becomes eight zeros.
    const QString zamestnavatel = m_icoZamestnavatele.size() >= 8
                                      ? m_icoZamestnavatele.left(8)
                                      : m_icoZamestnavatele.rightJustified(8, QLatin1Char('0'));
    // The order and widths are the record layout: 8, 2, 3, 4, 2, 5, 10, 10 and 8 characters, then
    // 9 blanks, 61 in all before the line end. Changing one width shifts every field after it.
    const QString text = zamestnavatel +
                         FormatFixedCode(ExportZdrPoj::CisloNuly(m_pracoviste, 2), 3, 2, radek) +
                         FormatFixedCode(kod, 3, 3, radek) +
                         FormatFixedCode(QString::number(mesic.GetRok()), 1, 4, radek) +
                         ExportZdrPoj::CisloNuly(mesic.GetMesic(), 2) +
                         FormatFixedCode(ExportZdrPoj::CisloNuly(pocet, 5), 3, 5, radek) +
                         FormatFixedCode(ExportZdrPoj::CisloNuly(zaklady, 10), 3, 10, radek) +
                         FormatFixedCode(ExportZdrPoj::CisloNuly(pojistne, 10), 3, 10, radek) +
                         FormatFixedCode(datum, 3, 8, radek) + QString(9, QLatin1Char(' '));
    WriteText(text + m_konecRadku);
    // Matches the one step per insurer announced to ZacitKroky.
    KrokPrubehu();
}
