#include "export/xml/CBoExportDpzvXML.h"

#include "common/CAoAdresa.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportPripravna.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

constexpr CBoExportXMLTexty kTextyDpzvEpo{7069, 9737, 9738, 9739, 9740};
// Shown when the statement's work table has no tax office for the year.
constexpr int kZpravaDpzvNicKExportu = 16996;
// A number field of the statement's settings that is no whole number, a date field that is no
// date.
constexpr int kZpravaDpzvNahrada = 9747;
// "The export folder ... does not exist, do you want to create it?"
constexpr int kOtazkaAdresarNeexistuje = 10114;
constexpr int kZpravaDpzvDatum = 9736;
// The fields of the settings text: month m's paid amount at 2m + 10 and its date after it, the
// paid total at 36, month m's headcount at 37 + m.
constexpr int kRadekDpzvZaplaceno = 12;
constexpr int kRadekDpzvPocetZam = 38;

// The employer's organisation record: that of the open firm.
const CAoOrganAdresa* platceDpzvEpo(CDBSestavy& data)
{
    CDaoZulpasDataPracovnik* db = data.GetData<CDaoZulpasDataPracovnik>();
    return db ? &db->GetOrganAdresa(data.GetCasovyStav()->GetOrganizaceId()) : nullptr;
}

// The employer's IČO as eight characters: padded with zeros in front, a longer one keeps its
// last eight.
QString icoDpzvEpo(CDBSestavy& data)
{
    const CAoOrganAdresa* platce = platceDpzvEpo(data);
    const QString ico = platce ? platce->organizace.ico_kod : QString();
    return QString(QStringLiteral("00000000") + ico).right(8);
}

// "<document>-%8s-%s.%2d<end>"
QString nazevDpzvEpo(const char* dokument, const QString& ico, const QString& urad, qint32 id,
                     const char* konec)
{
    // One pass: a "%" and a digit in the typed numbers stay as they are.
    return QStringLiteral("%1-%2-%3.%4%5")
        .arg(QLatin1String(dokument), ico.rightJustified(8), urad,
             QString::number(id).rightJustified(2), QLatin1String(konec));
}

} // namespace

CBoExportDpzvXML::CBoExportDpzvXML(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, const QString& tiskAdresar,
                                   const Druh& druh)
    : CBoExportXML(param, data, info, tiskAdresar, kTextyDpzvEpo,
                   CleanExportFileName(nazevDpzvEpo(druh.pocatecni, icoDpzvEpo(data),
                                                    QStringLiteral("000"), 0, ".XML")
                                           .remove(QLatin1Char(' ')))),
      m_druh(druh)
{
}

QString CBoExportDpzvXML::FormatDicEpo(const QString& dic)
{
    if (!dic.startsWith(QLatin1String("CZ")))
        return dic;
    QString text = QStringLiteral("  ") + dic.mid(2);
    text.remove(QLatin1Char('-'));
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString CBoExportDpzvXML::FormatDatumEpo(const COleDateTime& datum)
{
    if (FormatDatumISO(datum).isEmpty())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(datum.GetDay(), 2, 10, QLatin1Char('0'))
        .arg(datum.GetMonth(), 2, 10, QLatin1Char('0'))
        .arg(datum.GetYear(), 4, 10, QLatin1Char('0'));
}

QString CBoExportDpzvXML::FormatTelefonEpo(const QString& telefon, const QString& linka)
{
    return linka.isEmpty() ? telefon : telefon + QStringLiteral(" (l. ") + linka + QLatin1Char(')');
}

QString CBoExportDpzvXML::KodUradu(qint32 urad)
{
    CDaoZulpasDataPracovnik* db = m_data.GetData<CDaoZulpasDataPracovnik>();
    const CAoOrganAdresa* org = db ? db->FindOrganAdresa(urad) : nullptr;
    return org ? org->organizace.ico_kod.trimmed() : QString();
}

QString CBoExportDpzvXML::GetNazevSouboru(qint32 urad, quint8 skupina)
{
    const QString kod = QString(QStringLiteral("000") + KodUradu(urad)).right(3);
    // The office id stands in a field of two: a blank before an id below 10 is part of the
    // name the portal expects.
    return CleanExportFileName(nazevDpzvEpo(m_druh.soubory, icoDpzvEpo(m_data), kod, urad,
                                            skupina == 0 ? "-V.XML" : "-P.XML"));
}

std::optional<qint64> CBoExportDpzvXML::CisloParametru(int radek)
{
    const QString text = GetSubString(m_param.lst_param, radek, QLatin1Char('\n'));
    if (text.isEmpty())
        return std::nullopt;
    bool cislo = false;
    const qint64 hodnota = text.trimmed().toLongLong(&cislo);
    if (!cislo) {
        m_odmitnute << platform::tr(kZpravaDpzvNahrada).arg(radek + 1).arg(text);
        return std::nullopt;
    }
    return hodnota;
}

QString CBoExportDpzvXML::DatumParametru(int radek)
{
    const QString text = GetSubString(m_param.lst_param, radek, QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    // A date the filing would carry as typed, though it is none, is refused.
    COleDateTime datum;
    if (!datum.ParseDateTime(text)) {
        m_odmitnute << platform::tr(kZpravaDpzvDatum).arg(radek + 1).arg(text);
        return {};
    }
    return FormatDatumEpo(datum);
}

void CBoExportDpzvXML::NacistParametry()
{
    m_odmitnute.clear();
    for (int m = 1; m <= 13; ++m) {
        const int radek = kRadekDpzvZaplaceno + 2 * (m - 1);
        m_zaplaceno[std::size_t(m - 1)] = CisloParametru(radek);
        if (m <= 12) {
            m_datumZaplaceni[std::size_t(m - 1)] =
                m_druh.datumyZaplaceni ? DatumParametru(radek + 1) : QString();
            m_pocetZam[std::size_t(m - 1)] = CisloParametru(kRadekDpzvPocetZam + m - 1);
        }
    }
}

int CBoExportDpzvXML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    m_prubeh = prubeh;
    PrepareFile(disketa);
    // The filings are always files of the year's folder, a printer port chosen or not.
    const QString chyba = m_chyba;
    std::optional<CBoExportPripravna> pripravna;
    const auto smi = [this](const QString& cesta) { return SmiOdebratJenKeCteni(cesta); };
    // While the keys are written a failure keeps the filings done before it; the one being
    // saved when it came is not whole and is left out.
    bool vKlicich = false;
    bool rozepsano = false;
    const auto ponechatHotove = [&] {
        if (!pripravna || !vKlicich)
            return;
        if (rozepsano)
            pripravna->ZahoditPosledni();
        if (!pripravna->NahraditSadu(smi))
            m_chyba += QLatin1Char('\n') + pripravna->Chyba();
    };
    try {
        std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> klice;
        CDBSestavyDpzv(m_data).ReadPocetFuorgVyuctgrRok(Rok(), m_druh.tabulka, klice);
        const CBoUzivatelHodnoty& uzivatel = m_data.GetCasovyStav()->GetUzivatelRef().GetHodnoty();
        m_telefon = FormatTelefonEpo(uzivatel.telefon, uzivatel.tel_linka);
        m_email = uzivatel.uzivemail;
        m_prijmeni = uzivatel.prijmeni;
        m_jmeno = uzivatel.pjmeno;
        NacistParametry();
        // A typed amount that is no number would be filed as something the clerk did not
        // mean: nothing is written until it is mended.
        if (!m_odmitnute.isEmpty()) {
            m_chyba = chyba + QLatin1Char('\n') + m_odmitnute.join(QLatin1Char('\n'));
            return 0;
        }
        if (klice.empty()) {
            m_chyba = platform::tr(kZpravaDpzvNicKExportu);
            return 0;
        }
        // The year's folder below the one the clerk chose is opened (or made) by the private
        // folder as it puts the filings in, never through a link.
        pripravna.emplace(m_info.GetFolder(),
                          QStringLiteral("EXPORT_EPO/") + QString::number(Rok()));
        // A missing folder above the year's is made only on the clerk's yes; without it the
        // filings have nowhere to go.
        if (const QString nad = QFileInfo(pripravna->Zaklad()).absolutePath();
            !QFileInfo(nad).isDir() &&
            !ZeptatJinakAno(platform::formatPrintf(platform::tr(kOtazkaAdresarNeexistuje),
                                                   {QDir::toNativeSeparators(nad)}))) {
            m_chyba = chyba;
            return 0;
        }
        if (m_prubeh)
            m_prubeh->SetRange(0, int(klice.size()));
        vKlicich = true;
        for (const auto& k : klice) {
            const CDBSestavyDpzv::keyDpzvG klic = k.GetHodnota();
            const QString soubor = GetNazevSouboru(klic.fuorg_id, klic.vyuctgr);
            const CAoXMLNodePtr dokument = BuildPisemnost({}, klic);
            if (dokument && m_xml.GetSizeOfElement(dokument) > 0) {
                m_cesta = pripravna->Cesta(soubor);
                if (m_cesta.isEmpty())
                    throw std::runtime_error(pripravna->Chyba().toStdString());
                rozepsano = true;
                m_xml.Save(m_cesta, pripravna->CestaUrednika(m_cesta));
                rozepsano = false;
            }
            if (m_prubeh)
                m_prubeh->StepIt();
        }
        // The year's filings are one set, whichever statement wrote it: the earlier run's
        // files that this run does not write again (an office or group no longer in the
        // settlement) go, lest the clerk file them with the new ones.
        vKlicich = false;
        if (!pripravna->NahraditSadu(smi))
            throw std::runtime_error(pripravna->Chyba().toStdString());
        m_cesta = pripravna->Zaklad();
        return 1;
    } catch (const std::exception& e) {
        m_chyba = chyba + QLatin1Char('\n') + QString::fromStdString(e.what());
        ponechatHotove();
    } catch (...) {
        m_chyba = chyba;
        ponechatHotove();
    }
    return 0;
}

CAoXMLNodePtr CBoExportDpzvXML::AddPisemnost(const CAoXMLNodePtr& rodic)
{
    m_xml.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
    const CAoXMLNodePtr pisemnost = m_xml.AddElement(QStringLiteral("Pisemnost"), rodic);
    AppendLineBreak(pisemnost);
    const CAoXMLNodePtr dokument = m_xml.AddElement(QLatin1String(m_druh.dokument), pisemnost);
    AppendLineBreak(dokument);
    return dokument;
}

CAoXMLNodePtr CBoExportDpzvXML::AddVeta(const CAoXMLNodePtr& dokument, const char* nazev)
{
    return m_xml.AddElement(QLatin1String(nazev), dokument);
}

void CBoExportDpzvXML::SetAttributeText(const char* nazev, const QString& hodnota,
                                        const CAoXMLNodePtr& prvek, bool vynechatPrazdny)
{
    if (vynechatPrazdny && hodnota.isEmpty())
        return;
    m_xml.SetAttribute(QLatin1String(nazev), hodnota, prvek, false, true);
}

void CBoExportDpzvXML::SetAttributeLong(const char* nazev, qint64 cislo, const CAoXMLNodePtr& prvek,
                                        bool vynechatNulu)
{
    if (vynechatNulu && cislo == 0)
        return;
    SetAttributeText(nazev, QString::number(cislo), prvek);
}

void CBoExportDpzvXML::AddHlavickaVetyD(const CAoXMLNodePtr& vetaD, qint32 urad, bool cisloDrp)
{
    SetAttributeText("k_uladis", QLatin1String(m_druh.uladis), vetaD);
    SetAttributeText("dokument", QLatin1String(m_druh.zkratka), vetaD);
    if (cisloDrp)
        SetAttributeText("c_drp", QStringLiteral("772"), vetaD);
    if (Rok() >= 2009)
        SetAttributeText("c_ufo_cil", KodUradu(urad), vetaD);
}

std::vector<DpzvUcetUradu> CBoExportDpzvXML::UctyUradu()
{
    std::vector<DpzvUcetUradu> ucty;
    for (const qint32 urad : DpzvPrijemciDane(m_data, m_druh.kodPlatby))
        ucty.push_back(DpzvNacistUcetUradu(m_data, urad, QLatin1String(m_druh.predcisli)));
    return ucty;
}

void CBoExportDpzvXML::AddVetaP(const CAoXMLNodePtr& dokument, qint32 urad, bool kodUradu,
                                const DpzvUcetUradu* ucetPlatce)
{
    const CAoXMLNodePtr p = AddVeta(dokument, "VetaP");
    const CAoOrganAdresa* platce = platceDpzvEpo(m_data);
    const CAoOrganizace org = platce ? platce->organizace : CAoOrganizace();
    const CAoAdresa adresa = platce ? platce->adresa : CAoAdresa();
    if (kodUradu)
        SetAttributeText("c_ufo", KodUradu(urad), p);
    SetAttributeText("dic", FormatDicEpo(org.dic), p);
    const bool osoba = (org.info_org & CAoOrganizace::kFyzickaOsoba) != 0;
    SetAttributeText("typ_ds", osoba ? QStringLiteral("F") : QStringLiteral("P"), p);
    if (osoba) {
        SetAttributeText("prijmeni", org.GetPrijmeni(), p);
        SetAttributeText("jmeno", org.GetJmeno(), p);
        SetAttributeText("titul", org.GetTitul(), p);
    } else {
        QString nazev = org.nazev;
        if (!org.nazev.isEmpty() && !org.ucetni_kod.isEmpty())
            nazev += QStringLiteral(", ");
        SetAttributeText("zkrobchjm", nazev + org.ucetni_kod, p);
    }
    SetAttributeText("naz_obce", adresa.obec, p);
    SetAttributeText("c_obce", adresa.cast_obce, p, true);
    SetAttributeText("ulice", adresa.ulice, p);
    SetAttributeText("c_pop", adresa.FormatCisloPopisne(), p);
    SetAttributeText("c_orient", adresa.FormatCisloOrient(), p);
    SetAttributeText("psc", adresa.psc, p);
    if (ucetPlatce) {
        SetAttributeText("pbu", ucetPlatce->predcisli, p);
        SetAttributeText("c_komds", ucetPlatce->cislo, p);
        SetAttributeText("k_bank", ucetPlatce->ustav, p);
    }
    SetAttributeText("sest_prijmeni", m_prijmeni, p);
    SetAttributeText("sest_jmeno", m_jmeno, p);
    SetAttributeText("sest_telef", m_telefon, p);
    SetAttributeText("sest_email", m_email, p);
    if (Rok() >= 2009)
        for (const char* zastupce : {"zast_kod", "zast_typ", "zast_prijmeni", "zast_jmeno",
                                     "zast_dat_nar", "zast_nazev", "zast_ev_cislo", "zast_ic"})
            SetAttributeText(zastupce, QString(), p);
    AppendLineBreak(dokument);
}
