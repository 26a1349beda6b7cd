#include "export/xml/CBoExportZPPrehl228XML.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyZPPrehl228{9712, 9713, 9714, 9715, 9716};
// Shown when the overview's rows name no insurer.
constexpr int kZpravaZadnaZP = 6122;
// "The export was cancelled; the files written before stay unchanged."
constexpr int kZpravaZruseno = 48294;
constexpr const char* kKodPojistovny228 = "228";
// "The export folder ... does not exist, do you want to create it?"
constexpr int kOtazkaSlozkaPrehleduChybi = 10114;

int pracovisteFirmyZP228(CDBSestavy& data)
{
    const CDaoZulpasDataPracovnik* db = data.GetData<CDaoZulpasDataPracovnik>();
    const CDaoCasovyStav* stav = db ? db->GetCasovyStav() : nullptr;
    return stav ? stav->GetCisloPrac() : 0;
}

QString icoFirmyZP228(CDBSestavy& data)
{
    const CAoOrganAdresa* hlavicka = data.GetHlavickaOrganizace();
    return hlavicka ? hlavicka->organizace.ico_kod : QString();
}

// "%3s-<druh>-%8s.%02d.XML"
QString nazevPrehleduZP228(const QString& kod, const QString& druh, const QString& cislo8,
                           int pracoviste)
{
    return QStringLiteral("%1-%2-%3.%4.XML")
        .arg(kod, 3)
        .arg(druh)
        .arg(cislo8, 8)
        .arg(pracoviste, 2, 10, QLatin1Char('0'));
}

// The failure of a private folder of the run in the insurer's folder.
std::runtime_error chybaSlozky(const QString& adresar, const QString& duvod)
{
    return std::runtime_error(
        QString(QDir::toNativeSeparators(adresar) + QStringLiteral(": ") + duvod).toStdString());
}

QString castkaZP228(qint64 koruny)
{
    return QString::number(koruny) + QStringLiteral(".00");
}

} // namespace

CBoExportZPPrehl228XML::CBoExportZPPrehl228XML(const CAoSestParam& param, CDBSestavy& data,
                                               CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportZPPrehl228XML(param, data, info, tiskAdresar, kTextyZPPrehl228,
                             QStringLiteral("PrehledOPlatbe"))
{
}

CBoExportZPPrehl228XML::CBoExportZPPrehl228XML(const CAoSestParam& param, CDBSestavy& data,
                                               CBoExportTxtInfo& info, const QString& tiskAdresar,
                                               const CBoExportXMLTexty& texty, const QString& druh)
    : CBoExportXML(
          param, data, info, tiskAdresar, texty,
          nazevPrehleduZP228(QString::fromLatin1(kKodPojistovny228), druh,
                             QString(QStringLiteral("00000000") + icoFirmyZP228(data)).right(8),
                             pracovisteFirmyZP228(data))
              .remove(QLatin1Char(' '))),
      m_druh(druh), m_pracoviste(pracovisteFirmyZP228(data))
{
    // The window steps once per file and stops on Cancel.
    m_zrusitelny = true;
}

QString CBoExportZPPrehl228XML::CisloPlatce8(const QString& cisloPlatce)
{
    return cisloPlatce.size() >= 8 ? cisloPlatce.left(8)
                                   : cisloPlatce.rightJustified(8, QLatin1Char('0'));
}

int CBoExportZPPrehl228XML::CisloPracoviste(const QString& cisloPlatce, int pracoviste)
{
    return cisloPlatce.size() > 8 ? cisloPlatce.mid(8).toInt() : pracoviste;
}

int CBoExportZPPrehl228XML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    return ZapsatDokumenty(QStringLiteral("PREHLEDYZP"), [this](const QString& zaklad) {
        std::vector<qint32> pojistovny;
        CDBSestavyZdrav(m_data).GetZdravPojistovny(m_param.kod_data, -1, pojistovny,
                                                   m_param.expInfo.m_hodnota);
        if (m_prubeh)
            m_prubeh->SetRange(0, int(pojistovny.size()));
        for (const qint32 pojistovna : pojistovny) {
            const Pojistovna228 p = NacistPojistovnu(pojistovna);
            const QString adresar = QDir(zaklad).filePath(SlozkaPojistovny(pojistovna, p));
            AddDocument(pojistovna, PracovistePojistovny(p));
            UlozitDokument(adresar, p);
        }
        return !pojistovny.empty();
    });
}

int CBoExportZPPrehl228XML::ZapsatDokumenty(const QString& koren,
                                            const std::function<bool(const QString&)>& dokumenty)
{
    // The documents are files of the insurers' folders, a printer port chosen in the dialog or
    // not; only a port saved for the report is sent them.
    const QString chyba = m_chyba;
    m_pripravene.clear();
    m_slozka.reset();
    QString duvod;
    try {
        const QString zaklad = ZakladniSlozka(koren);
        m_zaklad = zaklad;
        if (!dokumenty(zaklad)) {
            m_chyba = platform::tr(kZpravaZadnaZP);
            return 0;
        }
        UlozitPripravene();
        m_cesta = zaklad;
        return 1;
    } catch (const CBoExportZruseni&) {
        // A Cancel leaves nothing of the run: its files go with the private folders.
        m_pripravene.clear();
        m_slozka.reset();
        m_chyba = chyba + QLatin1Char('\n') + platform::tr(kZpravaZruseno);
        return 0;
    } catch (const std::exception& e) {
        duvod = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // A failure keeps the documents finished before it, as each was done, so that the clerk
    // need not make them again: those of the insurers before the one that failed.
    if (const QString dalsi = UlozitHotove(); !dalsi.isEmpty())
        duvod += (duvod.isEmpty() ? QString() : QStringLiteral("\n")) + dalsi;
    m_pripravene.clear();
    m_slozka.reset();
    m_chyba = duvod.isEmpty() ? chyba : chyba + QLatin1Char('\n') + duvod;
    return 0;
}

QString CBoExportZPPrehl228XML::UlozitHotove()
{
    // Each on its own, in the order written: the first that cannot be moved stops the rest.
    for (const Pripraveny& p : m_pripravene)
        if (!m_slozka->Commit(p.docasny, p.cil))
            return QDir::toNativeSeparators(p.cil) + QStringLiteral(": ") + m_slozka->ErrorString();
    return {};
}

void CBoExportZPPrehl228XML::UlozitPripravene()
{
    // The month's set goes in in one commit: every insurer's new document, or none.
    if (m_pripravene.empty())
        return;
    std::vector<std::pair<QString, QString>> soubory;
    for (const Pripraveny& p : m_pripravene)
        soubory.emplace_back(p.docasny, p.cil);
    if (!m_slozka->Commit(soubory))
        throw chybaSlozky(QDir::cleanPath(m_info.GetFolder()), m_slozka->ErrorString());
    m_pripravene.clear();
}

void CBoExportZPPrehl228XML::UlozitDokument(const QString& adresar, const Pojistovna228& p)
{
    if (m_ulozenyCil && m_info.IsTiskarna()) {
        // A printer port saved for the report gets every insurer's document in turn.
        m_cesta = m_info.GetFilePath(m_info.m_soubor, false);
        SaveDocument();
        KrokPrubehu();
        return;
    }
    m_cesta = QDir(adresar).filePath(NazevSouboru(p));
    // The run's files wait in a private folder of the folder the clerk chose until every one
    // is written; the insurers' folders below it are opened or made as the files go in, never
    // through a link.
    if (!m_slozka) {
        const QString slozka = QDir::cleanPath(m_info.GetFolder());
        // The clerk hears that the folder above the month's is missing; the month's files are
        // made in it whatever the answer, since the insurers' files have no other place.
        if (const QString nad = QFileInfo(m_zaklad).absolutePath(); !QFileInfo(nad).isDir())
            Zeptat(platform::formatPrintf(platform::tr(kOtazkaSlozkaPrehleduChybi),
                                          {QDir::toNativeSeparators(nad)}));
        m_slozka = std::make_unique<platform::PrivateFolder>(slozka);
        if (!QDir().mkpath(slozka))
            throw chybaSlozky(slozka, QString());
        if (!m_slozka->Open())
            throw chybaSlozky(slozka, m_slozka->ErrorString());
    }
    const QString docasny = QString::number(m_pripravene.size() + 1) + QStringLiteral(".XML");
    OdmitnoutNeprepsatelny(m_cesta);
    m_xml.Save(m_slozka->FilePath(docasny), m_cesta);
    m_pripravene.push_back({docasny, m_cesta});
    KrokPrubehu();
}

CBoExportZPPrehl228XML::Pojistovna228 CBoExportZPPrehl228XML::NacistPojistovnu(qint32 pojistovna)
{
    CDaoZulpasDataPracovnik& db = *m_data.GetData<CDaoZulpasDataPracovnik>();
    Pojistovna228 p;
    if (const CAoOrganAdresa* org = db.FindOrganAdresa(pojistovna))
        p.org = org->organizace;
    CAoBankSpojeni spojeni;
    if (db.LoadBankSpojOrg(m_data.GetFirmaId(), pojistovna, &spojeni) != 0)
        p.platce = spojeni.varsymb;
    return p;
}

QString CBoExportZPPrehl228XML::ZakladniSlozka(const QString& koren) const
{
    const QDir cil(m_info.GetFolder());
    const QString mesic = m_param.obdobiOd.GetMesic() >= 1 && m_param.obdobiOd.GetMesic() <= 12 &&
                                  m_param.obdobiOd.GetRok() > 1990
                              ? m_param.obdobiOd.FormatRokMesic(QStringLiteral("-"))
                              : QString();
    return QDir::cleanPath(cil.filePath(koren + QLatin1Char('/') + mesic));
}

QString CBoExportZPPrehl228XML::SlozkaPojistovny(qint32 pojistovna, const Pojistovna228& p)
{
    // The insurer's texts are a folder name: nothing in them may lead elsewhere.
    // (Joined, not through placeholders, which a "%" in a name would take.)
    return CleanExportFileName(p.org.ico_kod + QLatin1Char('-') + p.org.zkratka + QLatin1Char('-') +
                               p.org.misto + QLatin1Char('(') + QString::number(pojistovna) +
                               QLatin1Char(')'));
}

QString CBoExportZPPrehl228XML::NazevSouboru(const Pojistovna228& p) const
{
    return CleanExportFileName(
        nazevPrehleduZP228(p.org.ico_kod.left(3).rightJustified(3, QLatin1Char('0')), m_druh,
                           CisloPlatce8(p.platce), PracovistePojistovny(p)));
}

QString CBoExportZPPrehl228XML::NazevAdresaFirmy() const
{
    QString nazev;
    if (const CAoOrganAdresa* hlavicka = m_data.GetHlavickaOrganizace()) {
        // The insurer reads the address as its lines (municipality, part, street with the
        // number), then the postal line.
        nazev =
            hlavicka->organizace.GetNazev() + QLatin1Char('\n') + hlavicka->adresa.FormatRadkyPsc();
        while (nazev.endsWith(QLatin1Char('\n')) || nazev.endsWith(QLatin1Char('\r')))
            nazev.chop(1);
    }
    return nazev;
}

void CBoExportZPPrehl228XML::AddDocument(qint32 pojistovna, int pracoviste)
{
    const QString nazev = NazevAdresaFirmy();
    const CAoOrganAdresa* hlavicka = m_data.GetHlavickaOrganizace();
    const QString ico = hlavicka ? hlavicka->organizace.ico_kod : QString();
    qint32 pocet = 0;
    qint32 zaklady = 0;
    qint32 pojistne = 0;
    CDBSestavyZdrav(m_data).SumZdravPojistovna(m_param.kod_data, pojistovna,
                                               m_param.expInfo.m_hodnota, pocet, zaklady, pojistne);
    const QString parametr = m_param.lst_param.section(QLatin1Char('\n'), 0, 0);
    const QString splatnost = !parametr.isEmpty() && parametr != QStringLiteral("0")
                                  ? parametr
                                  : FormatDatumISO(m_param.vytvor_dat);

    m_xml.NewDocument(QStringLiteral("1.0"), QStringLiteral("utf-8"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("monthly_overiew"), {});
    AppendLineBreak(root);
    const auto text = [this, &root](const char* prvek, const QString& hodnota) {
        const CAoXMLNodePtr uzel = m_xml.AddElement(QLatin1String(prvek), root);
        if (!hodnota.isEmpty())
            m_xml.SetText(hodnota, uzel, false, true);
        AppendLineBreak(root);
    };
    text("regular", QStringLiteral("řádný"));
    text("companyName", nazev);
    text("ic", ico);
    text("ic2", QStringLiteral("%1").arg(pracoviste, 2, 10, QLatin1Char('0')));
    text("month", QStringLiteral("%1").arg(m_param.obdobiOd.GetMesic(), 2));
    text("year", QStringLiteral("%1").arg(m_param.obdobiOd.GetRok(), 4));
    text("employees", QString::number(pocet));
    text("totalBase", castkaZP228(zaklady));
    text("totalInsurance", castkaZP228(pojistne));
    text("dueDate", splatnost);
    text("submited", FormatDatumISO(m_param.vyuct_dat));
    text("received", QString());
    text("formID", QStringLiteral("228004001"));
}
