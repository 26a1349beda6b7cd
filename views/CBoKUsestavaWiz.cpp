/*
 * Loads, checks and saves one user-defined report and carries its definition to and from a text
 * file. InitNew or Load fills two column lists, as stored and as edited, and takes the report lock
 * if editing is allowed; Save hands both lists on inside one transaction and then gives the lock
 * back. FormatText writes the records in the order the import depends on: labels, header, columns,
 * filter. On import UsestavaImportVeta fills the controller's members directly, and its columns
 * find their labels because the header step has stored them before. The report itself reaches the
 * database only through a later Save.
 */
#include "views/CBoKUsestavaWiz.h"

#include "common/CAoUSestNavesti.h"
#include "common/CItemSink.h"
#include "common/NazevSouboru.h"
#include "common/VetaPole.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/SloupceZmeny.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/CAoMapTypVecFiltr.h"
#include "platform/StringTable.h"
#include "views/NavestiUzivSoubor.h"
#include "views/UzivCiselnikSoubor.h"

#include <QStringList>
#include <cstddef>
#include <map>
#include <vector>

namespace {

constexpr quint8 kTypPolozky = 4;  // list type of a column definition
constexpr quint8 kTypSql = 5;      // list type of an SQL definition
// A value of m_typ, whereas the two constants above are passed to the database as the list type;
// that this one and kTypPolozky are both 4 has no meaning.
constexpr quint8 kTypSqlDotaz = 4; // the one report type of the SQL group
constexpr quint8 kDruhMesic = 1;   // period kinds without a month spread
constexpr quint8 kDruhSql = 15;
constexpr quint8 kPravoSestavy = 0x04;
// These three are bits of m_informace. Load spreads them into the three switch members and Save
// packs them again.
constexpr quint16 kInfoVytvoritSoubor = 0x1;
constexpr quint16 kInfoExportHlavicky = 0x2;
constexpr quint16 kInfoMesiceRozlozene = 0x4;
// The field counts include the record number (field 0) and the empty field after it, so the first
// real value is field 2. A full header of 9 fields therefore ends with field 8.
constexpr int kPoleHlavicky = 9;
constexpr int kPoleHlavickyMin = 6;
constexpr int kPoleSloupce = 11;
constexpr int kPoleSloupceXml = 15;
constexpr int kPoleSloupceXmlUplne = 16;
constexpr int kPoleXml = 14;
constexpr int kPoleFiltru = 12;
constexpr int kChybaPocet = 15474;
// Inside CBoKUsestavaWiz the same name means the class constant 15430, which hides this one:
// Validate reports 15430 for a missing report type, while 15475 stands for a record number the
// import does not know.
constexpr int kChybaTyp = 15475;
constexpr int kTextImportuje = 5859;
constexpr int kTextFiltry = 49680; // the progress text of the filter records

QString Bit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The record handler of a definition file: label records go to the label import, the header
// stores the labels read so far, then fills the controller; columns follow the header.
class UsestavaImportVeta : public ISeznamImportVeta
{
public:
    UsestavaImportVeta(CBoKUsestavaWiz& wiz, std::function<bool()> automaticky,
                       const CBoKUsestavaWiz::VolbaNavesti& volba)
        : m_wiz(wiz), m_navesti(wiz.GetKontext(), std::move(automaticky))
    {
        // The assignment of the labels is obtained here once, before a record has been handled.
        // Without the callback the label import keeps its own way of matching.
        if (volba)
            m_navesti.SetVolba(volba(m_navesti));
    }

    // Checks a record without changing the controller. A fault is reported through radek.kod; a
    // good record sets the progress text instead. The later steps read fields by fixed index, so
    // the lower limits on the count here are what keep pole.at() within the list.
    void Zkontrolovat(int cislo, const QStringList& pole, SeznamImportRadek& radek) override
    {
        const int pocet = int(pole.size());
        switch (cislo) {
        case kVetaNavesti:
        case kVetaNavestiFiltr:
            m_navesti.Zkontrolovat(cislo, pole, radek);
            return;
        case CBoKUsestavaWiz::kVetaHlavicka:
            // Fields 6 to 8 may be missing; name, period, type and separator may not.
            if (pocet > kPoleHlavicky || pocet < kPoleHlavickyMin)
                return chybaPoctu(radek, pocet - kPoleHlavicky);
            break;
        case CBoKUsestavaWiz::kVetaFiltr:
            if (pocet != kPoleFiltru)
                return chybaPoctu(radek, pocet - kPoleFiltru);
            break;
        case CBoKUsestavaWiz::kVetaSloupec:
            if (pocet < kPoleSloupce)
                return chybaPoctu(radek, pocet - kPoleSloupce);
            // This catches exactly 15 fields: the first XML text would be there without the
            // second, and sloupec reads them as a pair. Counts of 11 to 14 are accepted as a
            // column without XML texts, and 16 or more as one with them.
            if (pocet > kPoleXml && pocet < kPoleSloupceXmlUplne)
                return chybaPoctu(radek, pocet - kPoleSloupceXml);
            // A negative id marks a column that shows a user label, and its field 6 holds the
            // label's name instead of a number. The name must lead to a label of this firm, which
            // works only after the header has stored the labels of the file.
            if (CAoUSestNavesti::NormalizeId(ParseLong(pole.at(5), 0)) < 0 &&
                kodNavesti(pole.at(6)) == 0) {
                radek.kod = CBoKUsestavaWiz::kChybaNavesti;
                return;
            }
            break;
        default:
            radek.kod = kChybaTyp;
            return;
        }
        // Field 2 exists in each record that gets here, because the smallest accepted count is 6.
        // It holds the report's name in a header and the heading in a column.
        radek.text = platform::tr(kTextImportuje).replace(QStringLiteral("%s"), pole.at(2));
    }

    void Pouzit(int cislo, const QStringList& pole) override
    {
        if (cislo == kVetaNavesti || cislo == kVetaNavestiFiltr) {
            m_navesti.Pouzit(cislo, pole);
            return;
        }
        if (cislo == CBoKUsestavaWiz::kVetaHlavicka)
            hlavicka(pole);
        else if (cislo == CBoKUsestavaWiz::kVetaFiltr)
            filtr(pole);
        else
            sloupec(pole);
    }

private:
    static void chybaPoctu(SeznamImportRadek& radek, int rozdil)
    {
        // The argument is the surplus or shortage of fields: a column record with 10 fields gives
        // 10 - 11 = -1.
        radek.kod = kChybaPocet;
        radek.argument = rozdil;
    }

    // The firm's code of a label the file carries; 0 for a name the file has no label of.
    qint16 kodNavesti(const QString& nazev) const
    {
        // The name is first looked for among the labels read from the file, and only then in the
        // firm. A label that the firm has but the file does not carry thus counts as unknown.
        bool vSouboru = false;
        for (const NavestiImport& n : m_navesti.GetNavesti())
            vSouboru = vSouboru || n.nazev == nazev;
        if (!vSouboru || nazev.isEmpty())
            return 0;
        // A label the clerk put to another label, or stored under a new name, goes by it.
        return m_wiz.GetKontext().GetData<CDaoZulpasDataFirma>()->FindNavestiUziv(
            m_wiz.GetKontext().GetFirmaId(), m_navesti.GetCilovyNazev(nazev));
    }

    void hlavicka(const QStringList& pole)
    {
        // The labels are stored as soon as the header comes, so that the columns find them; a
        // later faulty line leaves them stored.
        if (!m_navesti.GetNavesti().empty() && !m_ulozeno) {
            // Set before the write, so a second header in the same file does not store the labels
            // again.
            m_ulozeno = true;
            ZapisVTransakci(*m_wiz.GetKontext().GetCasovyStav(), [&] {
                m_navesti.Ulozit(*m_wiz.GetKontext().GetData<CDaoZulpasDataFirma>(),
                                 m_wiz.GetKontext().GetFirmaId(), false, {});
                return true;
            });
        }
        // Gives an empty string for a field beyond the end of the record. Fields 2 to 5 need no
        // such help, since a header with fewer than 6 fields is refused by the check.
        const auto pole_ = [&](int i) { return i < pole.size() ? pole.at(i) : QString(); };
        // The header starts the column list afresh: columns held from the database, or read before
        // this record, are dropped. The two filter lists are not touched here; ImportText empties
        // them.
        m_wiz.m_sloupce.Clear();
        m_wiz.m_nazev = pole.at(2);
        m_wiz.m_druh = ParseByte(pole.at(3), 0);
        m_wiz.m_typ = ParseByte(pole.at(4), 0);
        m_wiz.m_oddelovac = ParseWord(pole.at(5), 0);
        // Field 6 has two meanings: the SELECT statement in the SQL group, the month switch in the
        // others. The group is the one the controller was opened with, as the file does not carry
        // it. FormatText makes the same choice when writing.
        if (m_wiz.GetSkupina() == CBoKUsestavaWiz::kSkupinaSql)
            m_wiz.m_sql = pole_(6);
        else
            m_wiz.m_mesiceRozlozene = ParseLong(pole_(6), 0) != 0;
        m_wiz.m_vytvoritSoubor = ParseLong(pole_(7), 0) != 0;
        m_wiz.m_exportHlavicky = ParseLong(pole_(8), 0) != 0;
    }

    void sloupec(const QStringList& pole)
    {
        CAoUSestSloupec s;
        s.text_nadpisu = pole.at(2);
        s.text_obsahu = pole.at(3);
        s.poradi = ParseByte(pole.at(4), 0);
        s.navesti_id = CAoUSestNavesti::NormalizeId(ParseLong(pole.at(5), 0));
        // For a user label the name is turned into this firm's code, because codes differ between
        // firms; for other values field 6 is the number itself.
        s.kod_detail = s.navesti_id < 0 ? kodNavesti(pole.at(6)) : qint16(ParseWord(pole.at(6), 0));
        s.format = ParseByte(pole.at(7), 0);
        s.info = quint32(ParseLong(pole.at(8), 0));
        s.sirka = qint16(ParseWord(pole.at(9), 0));
        s.sirka_exp = qint16(ParseWord(pole.at(10), 0));
        // The three values are taken together or not at all. A record of 12 or 13 fields passes
        // the check, but its extra fields are ignored and the members keep their defaults.
        if (pole.size() > 13) {
            s.hod_mesic = qint16(ParseWord(pole.at(11), 0));
            s.hod_oprava = qint16(ParseWord(pole.at(12), 0));
            s.hod_seznam = qint16(ParseWord(pole.at(13), 0));
        }
        if (pole.size() > kPoleSloupceXml) {
            s.text_xmlattr = pole.at(14);
            s.text_xmlnode = pole.at(15);
        }
        m_wiz.m_sloupce.InsertByPoradi(s);
    }

    void filtr(const QStringList& pole)
    {
        CAoFiltrPolozka polozka;
        // The item is read as belonging to the report now open, whatever report the file came
        // from.
        polozka.ReadVeta(CAoFiltrPolozka::kVlastnikSestava, m_wiz.GetKod(), pole, nullptr);
        // Only the two kinds of a report filter are kept; others have no place in it.
        if (polozka.typ_filtru == 1)
            m_wiz.m_filtr1.InsertByPoradi(polozka);
        else if (polozka.typ_filtru == 2)
            m_wiz.m_filtr2.InsertByPoradi(polozka);
    }

    CBoKUsestavaWiz& m_wiz;
    CBoNavestiUzivImport m_navesti;
    bool m_ulozeno = false;
};

CBoKUsestavaWiz::CBoKUsestavaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // The qualified name states what happens anyway: during construction a virtual call does not
    // reach a derived class.
    CBoKUsestavaWiz::SetDefaults();
}

CBoKUsestavaWiz::~CBoKUsestavaWiz()
{
    // Gives the lock back when the definition is dropped without being saved. After Save or
    // ClearResults this does nothing, as m_zamceno is already false.
    Odemknout();
}

// Resets the definition but leaves m_zamceno and the question callback as they are. The lock flag
// must survive, or Odemknout, which ClearResults calls afterwards, would believe there is nothing
// to release.
void CBoKUsestavaWiz::SetDefaults()
{
    m_filtr1.Clear();
    m_filtr2.Clear();
    m_ulozene.Clear();
    m_sloupce.Clear();
    m_nazev.clear();
    m_trideni.clear();
    m_sql.clear();
    m_vytvoritSoubor = 0;
    m_exportHlavicky = 0;
    m_mesiceRozlozene = 0;
    m_existujici = 0;
    m_druh = 0;
    m_typ = 0;
    m_oddelovac = 1;
    m_skupina = 0;
    m_kod = 0;
    m_informace = 0;
    m_sloupceZmeneny = false;
}

int CBoKUsestavaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKUsestavaWiz::SetDefaults();
    Odemknout();
    return 0;
}

// Does nothing when the lock was already taken through this object, when the form is read-only, or
// when the user's rights lack the bit for reports. InitNew and Load may therefore call it without
// testing first.
void CBoKUsestavaWiz::Zamknout()
{
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (m_zamceno || IsReadOnly() || !stav ||
        (GetKontext().GetUzivatel().GetPrava() & kPravoSestavy) == 0)
        return;
    // A definition opened for editing counts as modified from the start; Save sets this back after
    // a successful write.
    SetModified(true);
    qint32 vysledek = 0;
    stav->AcquireSemafor(CBoCasovyStav::kSemaforSestavy, 0, vysledek);
    m_zamceno = true;
}

void CBoKUsestavaWiz::Odemknout()
{
    if (!m_zamceno)
        return;
    // Cleared before the conditions below, so that a repeated call returns at once even if the
    // release itself had to be left out.
    m_zamceno = false;
    // A form still open when the program ends outlives the data set: there is nothing left to
    // release then, and the lock of an ended run is freed by the next user who asks for it.
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasData* data = GetKontext().GetData();
    if (stav && data && DataCast<CDaoZulpasDataZaklad>(data)->GetConnection())
        stav->ReleaseSemafor(CBoCasovyStav::kSemaforSestavy);
}

// Fills both column lists from the database. m_ulozene keeps the label ids exactly as stored,
// while the edited copy gets them normalized, because the tests for a user label rely on the sign
// of the id. With no data set both lists end up empty.
void CBoKUsestavaWiz::NacistSloupce()
{
    m_ulozene.Clear();
    std::vector<CAoUSestSloupec> sloupce;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataSestavy>(data)->LoadSestavaSloupce(m_kod, sloupce);
    for (const CAoUSestSloupec& s : sloupce)
        m_ulozene.Add(s);
    m_sloupce = m_ulozene;
    for (CAoUSestSloupec& s : m_sloupce)
        s.navesti_id = CAoUSestNavesti::NormalizeId(s.navesti_id);
}

// Does not touch m_existujici, so the definition must be in its default state for Save to insert a
// new report instead of updating one.
void CBoKUsestavaWiz::InitNew(quint16 kod, quint8 skupina)
{
    m_kod = kod;
    m_skupina = skupina;
    m_vytvoritSoubor = m_exportHlavicky = m_mesiceRozlozene = 0;
    if (skupina == kSkupinaSql) {
        m_typ = kTypSqlDotaz;
        m_druh = kDruhSql;
    }
    NacistSloupce();
    Zamknout();
}

void CBoKUsestavaWiz::Load(quint32 klic, quint8 skupina)
{
    // For the key 0x0001012C the code is 0x012C = 300 and the existing flag is 1.
    m_kod = quint16(klic & 0xFFFFu);
    m_existujici = quint16(klic >> 16);
    m_skupina = skupina;
    if (CDaoZulpasData* data = GetKontext().GetData()) {
        DataCast<CDaoZulpasDataSestavy>(data)->LoadSestavaLst(GetKontext().GetFirmaId(), m_kod,
                                                              m_nazev, m_trideni, m_druh, m_typ,
                                                              m_oddelovac, m_informace);
        if (skupina == kSkupinaSql) {
            QString dily[4];
            DataCast<CDaoZulpasDataSestavy>(data)->LoadSestavaTexty(
                m_kod, GetKontext().GetUzivatel().GetId(), &dily[0], &dily[1], &dily[2], &dily[3]);
            // The statement comes back in four pieces, joined here without a separator; Save
            // passes it on as one string.
            m_sql = dily[0] + dily[1] + dily[2] + dily[3];
        }
    }
    // The flag word becomes plain 0 or 1 values: an m_informace of 5 switches the file on, the
    // heading off and the month spread on.
    m_vytvoritSoubor = (m_informace & kInfoVytvoritSoubor) != 0;
    m_exportHlavicky = (m_informace & kInfoExportHlavicky) != 0;
    m_mesiceRozlozene = (m_informace & kInfoMesiceRozlozene) != 0;
    NacistSloupce();
    Zamknout();
}

// Returns the first fault found, in the order name, period, type, statement, or 0. The SQL group
// needs no period, but it goes on to the checks of its statement, which the other groups skip.
int CBoKUsestavaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_druh == 0 && m_skupina != kSkupinaSql)
        return kChybaObdobi;
    if (m_typ == 0)
        return kChybaTyp;
    if (m_skupina != kSkupinaSql)
        return 0;
    if (m_sql.isEmpty())
        return kChybaSqlChybi;
    // Quotes are taken out of the statement itself: what is stored is the cleaned text.
    m_sql.remove(u'"').remove(u'\'');
    // The tests run on an upper-case copy, so the case of the keywords does not matter and the
    // stored statement keeps its own.
    const QString velky = m_sql.toUpper();
    // The keywords are tested as parts of the text, so a longer word that holds one counts.
    if (!velky.contains(QStringLiteral("SELECT")) || !velky.contains(QStringLiteral("FROM")))
        return kChybaSqlSyntaxe;
    // A column called LAST_UPDATE is enough to have the statement refused, because its name
    // contains UPDATE.
    for (const char* zakazane : {"INSERT", "UPDATE", "DELETE", "CREATE", "ALTER", "DROP"}) {
        if (velky.contains(QLatin1String(zakazane)))
            return kChybaSqlSyntaxe;
    }
    return 0;
}

int CBoKUsestavaWiz::Save(int)
{
    // Zero is also the result of a successful save, so a read-only form closes without a message
    // and without a write.
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasData* data = GetKontext().GetData();
    if (!stav || !data)
        return kKodBezZpravy;
    // These two period kinds have no month spread, so a switch left on from another kind is
    // cleared before it gets into the flag word.
    if (m_druh == kDruhMesic || m_druh == kDruhSql)
        m_mesiceRozlozene = 0;
    // Only the three low bits are rebuilt; the other bits keep what was loaded. With 0x12 stored,
    // and the file and heading switches on, the result is 0x10 | 0x1 | 0x2 = 0x13.
    m_informace = quint16((m_informace & ~0x7u) | (m_vytvoritSoubor ? kInfoVytvoritSoubor : 0u) |
                          (m_exportHlavicky ? kInfoExportHlavicky : 0u) |
                          (m_mesiceRozlozene ? kInfoMesiceRozlozene : 0u));
    const quint8 typLst = m_skupina == kSkupinaSql ? kTypSql : kTypPolozky;
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        // The flag decides between update and insert. If the header cannot be written, the lambda
        // ends with false before the statement, the columns or the filter are touched.
        const bool hlavicka = m_existujici != 0
                                  ? DataCast<CDaoZulpasDataSestavy>(data)->UpdateUzivSestava(
                                        m_kod, typLst, m_nazev, m_trideni, m_druh, m_typ,
                                        m_oddelovac, m_informace, m_skupina)
                                  : DataCast<CDaoZulpasDataSestavy>(data)->InsertUzivSestava(
                                        m_kod, m_kod, typLst, m_nazev, m_trideni, m_druh, m_typ,
                                        m_oddelovac, m_informace, m_skupina, false);
        if (!hlavicka)
            return false;
        if (m_skupina == kSkupinaSql)
            DataCast<CDaoZulpasDataSestavy>(data)->SaveSestavaText(
                m_kod, GetKontext().GetUzivatel().GetId(), m_sql);
        SaveSloupceZmeny(*data, m_sloupce, m_ulozene, m_kod);
        UlozitFiltr(*data);
        return true;
    });
    if (!ulozeno)
        return kKodBezZpravy;
    // What is stored now is the reference of the next save.
    m_ulozene = m_sloupce;
    // From now on the report exists, so a further Save on this object updates it instead of
    // inserting it twice.
    m_existujici = 1;
    Odemknout();
    GetKontext().GetUzivatel().SetZmeneno(true);
    SetModified(false);
    return 0;
}

quint32 CBoKUsestavaWiz::GetLabelGroup(qint32 navestiId)
{
    // The catalogue is built on the first call and shared by the later ones.
    static const CAoUSestNavesti katalog;
    const CAoUSestNavesti::Polozka* polozka = katalog.FindPolozka(navestiId);
    return polozka ? polozka->skupiny : 0;
}

int CBoKUsestavaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    CAoKontrolaPrvek* prvek = IsWindowValid(okno) ? okno->FindPrvek(controlId) : nullptr;
    // A list that already has items is left alone, so calling this again neither doubles the items
    // nor changes the user's choice.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    // The text of an item is found by adding its code to the base id: period kind 16 has the text
    // 61960 + 16 = 61976. The order of the codes in the braces is the order in the list, so it
    // must not be sorted.
    const auto pridat = [&](int text, std::initializer_list<quint16> kody) {
        for (const quint16 kod : kody)
            AddComboItemIdWord(&sink, text + kod, kod);
        return 1;
    };
    switch (controlId) {
    case kIdObdobi:
        // "Without a period" only for the SQL queries, and there first.
        if (m_skupina == kSkupinaSql)
            pridat(kTextDruh, {kDruhSql});
        return pridat(kTextDruh, {1, 2, 16, 3, 4, 10, 8, 9, 11, 12, 5, 17, 6, 14});
    case kIdTyp:
        if (m_skupina == kSkupinaSql)
            return pridat(kTextTyp, {kTypSqlDotaz});
        return pridat(kTextTyp, {1, 2, 3, 6, 7, 8});
    case kIdOddelovac:
        return pridat(kTextOddelovac, {1, 6, 2, 3, 4, 5, 8});
    default:
        return 0;
    }
}

// Wraps the ordinary field exchange of the type list. When loading, the value is simply shown; in
// the other direction the new type must go through OnTypeChanged, which may ask and refuse.
int CBoKUsestavaWiz::OnTypZmena(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (smer == kSmerLoad) {
        ExchangeValue(smer, hodnota, typ, pole);
        return 0;
    }
    const quint8 stary = m_typ;
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    const quint8 novy = m_typ;
    // The exchange has already written the new type into m_typ. The old one is put back because
    // OnTypeChanged compares against it; without this both would be equal and no column would be
    // removed.
    m_typ = stary;
    OnTypeChanged(novy, m_otazka);
    return 0;
}

bool CBoKUsestavaWiz::OnTypeChanged(quint8 novy, const std::function<bool(int)>& zeptat)
{
    const quint8 stary = m_typ;
    m_typ = novy;
    // Without a change or without columns there is nothing to lose, so the new type is taken
    // without a question.
    if (novy == stary || m_sloupce.IsEmpty())
        return true;
    quint32 skupiny = 0;
    int otazka = 0;
    // Leaving type 2 asks question 6800. Going from 3 to 1 leaves the item-level types and asks
    // 6801, while 3 to 6 stays among them and 1 to 3 only enters them, so neither of these asks.
    if (stary == 2) {
        skupiny = kSkupinaPomerInfo;
        otazka = kOtazkaSkupinaPomer;
    } else if (IsTypPolozek(stary) && !IsTypPolozek(novy)) {
        skupiny = kSkupinaPolozkaHodnoty | kSkupinaPolozkaNastaveni;
        otazka = kOtazkaSkupinaPolozka;
    } else {
        return true;
    }
    // A missing callback counts as a refusal. The type was already set above, so it has to be
    // restored here.
    if (!zeptat || !zeptat(otazka)) {
        m_typ = stary;
        return false;
    }
    // Removed by order number, so that the columns behind move up and stay without gaps.
    for (std::size_t i = m_sloupce.GetSize(); i-- > 0;) {
        if (GetLabelGroup(m_sloupce[i].navesti_id) & skupiny)
            m_sloupce.RemovePoradi(m_sloupce[i].poradi);
    }
    m_sloupceZmeneny = true;
    return true;
}

// Called inside the transaction of Save. If the file brought items of just one kind, the other,
// empty list is still saved against its stored items.
void CBoKUsestavaWiz::UlozitFiltr(CDaoZulpasData& data)
{
    // Without items from a file the stored filter stays as the item filter list left it.
    if (!IsTypPolozek(m_typ) || (m_filtr1.IsEmpty() && m_filtr2.IsEmpty()))
        return;
    CAoFiltrPolozky ulozene1, ulozene2;
    DataCast<CDaoZulpasDataSestavy>(&data)->LoadSestavaFiltry(m_kod, GetKontext().GetFirmaId(),
                                                              ulozene1, ulozene2);
    const auto ulozit = [&](CBoVector<CAoFiltrPolozka>& upravene, const CAoFiltrPolozky& ulozene) {
        CBoVector<CAoFiltrPolozka> puvodni;
        for (const CAoFiltrPolozka& p : ulozene)
            puvodni.Add(p);
        // Ties the items to the report being saved before they are compared with the stored ones.
        for (CAoFiltrPolozka& p : upravene)
            p.kod_lst = m_kod;
        upravene.SaveZmeny(puvodni, ZapisFiltru{*GetKontext().GetCasovyStav()});
        // Once emptied, the lists make the next Save leave the stored filter alone.
        upravene.Clear();
    };
    ulozit(m_filtr1, ulozene1);
    ulozit(m_filtr2, ulozene2);
}

QString CBoKUsestavaWiz::ExportCesta(const QString& archiv, const QString& nazev)
{
    return NazevSouboru::VeSlozce(archiv, nazev, QStringLiteral(".TXT"));
}

QString CBoKUsestavaWiz::FormatText(CDaoProgress* prubeh) const
{
    CDaoZulpasData* data = GetKontext().GetData();
    const qint32 firma = GetKontext().GetFirmaId();
    // The stored item filter, the code items first, then the insurance and tax items; read
    // first, so that the bar knows every record it steps through.
    CAoFiltrPolozky filtr;
    if (data && IsTypPolozek(m_typ)) {
        CAoFiltrPolozky typ2;
        DataCast<CDaoZulpasDataSestavy>(data)->LoadSestavaFiltry(m_kod, firma, filtr, typ2);
        filtr.insert(filtr.end(), typ2.begin(), typ2.end());
    }
    // One step for the header, one per column and one per filter item: 5 columns and 3 items give
    // a range of 9. The labels are not counted.
    if (prubeh)
        prubeh->SetRange(0, int(m_sloupce.GetSize() + filtr.size()) + 1);
    const auto krok = [prubeh](const QString& zprava) {
        if (prubeh) {
            prubeh->SetMessage(zprava);
            prubeh->StepIt();
        }
    };
    // The labels the columns show, each once and in code order, with those they refer to.
    std::map<qint16, QString> navesti;
    for (const CAoUSestSloupec& s : m_sloupce) {
        // The index operator alone creates the entry with an empty name; the name is filled in by
        // the loop below. Being a map, it joins repeated codes and sorts them.
        if (s.navesti_id < 0)
            navesti[s.kod_detail];
    }
    std::vector<qint16> kody;
    for (auto& [kod, nazev] : navesti) {
        kody.push_back(kod);
        if (data)
            DataCast<CDaoZulpasDataFirma>(data)->ReadNavestiUziv(firma, kod, &nazev, nullptr);
    }
    QString text =
        data ? FormatNavestiExport(*DataCast<CDaoZulpasDataFirma>(data), firma, kody) : QString();

    QString sesty = Bit(m_mesiceRozlozene);
    // The import reads the file line by line, so a line break inside the statement would cut the
    // header record in two. A pair of carriage return and line feed becomes two spaces.
    if (m_skupina == kSkupinaSql)
        sesty = QString(m_sql).replace(u'\r', u' ').replace(u'\n', u' ');
    // Each line in one pass over its format: a "%" and a digit in the report's texts stay as
    // typed.
    text += QStringLiteral("@%1||%2|%3|%4|%5|%6|%7|%8|\r\n")
                .arg(QString::number(kVetaHlavicka), EscapeVetaPole(m_nazev),
                     QString::number(m_druh), QString::number(m_typ), QString::number(m_oddelovac),
                     EscapeVetaPole(sesty), Bit(m_vytvoritSoubor), Bit(m_exportHlavicky));
    krok(m_nazev);
    for (const CAoUSestSloupec& s : m_sloupce) {
        const auto nazev = navesti.find(s.kod_detail);
        // The sign of the id has to be tested as well as the code, since an ordinary value may
        // carry the same number in kod_detail as some label. The name is written because the code
        // is valid in this firm only; kodNavesti turns it back on import.
        const QString detail = s.navesti_id < 0 && nazev != navesti.end()
                                   ? EscapeVetaPole(nazev->second)
                                   : QString::number(s.kod_detail);
        // The two halves together make the 16 fields of a full column: 0 to 9 here, 10 to 15 in
        // the second. A change of their order must be matched in sloupec. The flag word goes out
        // as a signed number, so 0x80000000 appears as -2147483648, and the cast on reading
        // restores it.
        text += QStringLiteral("@%1||%2|%3|%4|%5|%6|%7|%8|%9|")
                    .arg(QString::number(kVetaSloupec), EscapeVetaPole(s.text_nadpisu),
                         EscapeVetaPole(s.text_obsahu), QString::number(s.poradi),
                         QString::number(s.navesti_id), detail, QString::number(s.format),
                         QString::number(qint32(s.info)), QString::number(s.sirka)) +
                QStringLiteral("%1|%2|%3|%4|%5|%6|\r\n")
                    .arg(QString::number(s.sirka_exp), QString::number(s.hod_mesic),
                         QString::number(s.hod_oprava), QString::number(s.hod_seznam),
                         EscapeVetaPole(s.text_xmlattr), EscapeVetaPole(s.text_xmlnode));
        krok(s.text_nadpisu);
    }
    for (const CAoFiltrPolozka& p : filtr) {
        text += p.FormatVeta(*GetKontext().GetCasovyStav());
        krok(platform::tr(kTextFiltry));
    }
    return text;
}

bool CBoKUsestavaWiz::ExportText(const QString& cesta, CDaoProgress* prubeh) const
{
    if (prubeh)
        prubeh->BeginWaitCursor();
    // The result is kept until the wait cursor has been ended, so the cursor is restored after a
    // failed write too.
    const bool zapsano = ZapsatKcSoubor(cesta, FormatText(prubeh));
    if (prubeh)
        prubeh->EndWaitCursor();
    return zapsano;
}

SeznamImportVysledek CBoKUsestavaWiz::ImportText(const QString& cesta,
                                                 std::function<bool()> automaticky,
                                                 const std::function<void(const QString&)>& prubeh,
                                                 const VolbaNavesti& volba,
                                                 const std::function<void(qint64, qint64)>& posun)
{
    // Line by line: what the lines before a faulty one brought stays in the definition, and the
    // labels stored at its header stay in the firm; the clerk, told of the fault, decides
    // whether the definition is saved.
    m_filtr1.Clear();
    m_filtr2.Clear();
    UsestavaImportVeta veta(*this, std::move(automaticky), volba);
    return ImportovatSeznam(cesta, veta, true, prubeh, posun);
}
