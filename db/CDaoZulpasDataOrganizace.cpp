// Organisations (table ORGANIZACE): the organisation cache, look-ups, writers and ready-made
// organisations.

#include "common/CAoBankSpojeni.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "platform/StringTable.h"

#include <map>
#include <vector>

namespace {

constexpr quint8 kDruhFirma = 1;
constexpr quint8 kDruhZdravotniPojistovna = 2;
// Stored as the district by CreateOrganizace, whose callers give none.
constexpr qint16 kOkresNezadan = 4608;
// A variable symbol of at most this many characters gets the workplace number appended.
constexpr int kVarSymbolBezPracoviste = 8;
constexpr int kVarSymbolDelka = 10;

const QString kOrgId = QStringLiteral("org_id");

// An organisation's row: its id, what the program keeps of it and its district.
struct RadekOrganizace
{
    // Stays 0 for a row about to be inserted, as the insert yields the id. The district is held
    // beside the organisation, which is why LoadOrganizace returns it through a separate argument.
    qint32 org_id = 0;
    CAoOrganizace o;
    qint16 okres_kod = 0;
};

// The organisation's columns in the order the update sets them.
struct VazbaOrganizace
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("org_id", r.org_id);
        p("info_org", r.o.info_org);
        p("nazev", r.o.nazev);
        p("misto", r.o.misto);
        p("zkratka", r.o.zkratka);
        p("ucetni_kod", r.o.ucetni_kod);
        p("okres_kod", r.okres_kod);
        p("ico_kod", r.o.ico_kod);
        p("dic", r.o.dic);
        CDaoVazbaRadku::CisloKratke(p, "stat_kod", r.o.stat_kod);
        p("druh", r.o.druh);
    }
};

const auto& organizaceTabulka()
{
    return TabulkaRadku<RadekOrganizace, VazbaOrganizace, "ORGANIZACE">();
}

// The address an organisation is written with: never a permanent address of an employee.
CAoAdresa AdresaOrganizace(const CAoAdresa& adresa)
{
    CAoAdresa result = adresa;
    // The address may have been copied from another record, and its id must not come along.
    result.adresa_id = 0;
    result.trv_adr_prac = false;
    return result;
}

// The connection an organisation is written with: the account texts and the bank.
CAoBankSpojeni SpojeniOrganizace(const CAoBankSpojeni& spojeni)
{
    // Starts from an empty connection, so whatever is not copied here is dropped on writing. A new
    // field that is to be stored must be added.
    CAoBankSpojeni result;
    result.SetUcet(spojeni.ucet, spojeni.ustav, spojeni.varsymb, spojeni.konsymb, spojeni.specsymb);
    result.banka_id = spojeni.banka_id;
    return result;
}

// The first organisation id the filter selects; 0 when none.
qint32 PrvniOrganizace(CDaoZulpasData& data, const CDaoRowFilter& filtr)
{
    CDaoOrganizaceStart rs(&data.GetDatabase());
    const std::vector<qint32> prvni = CDaoRowMapper(data).Cisla(rs, filtr, rs.m_org_id, true);
    return prvni.empty() ? 0 : prvni.front();
}

// The id of the firm's only organisation of the kind (0: any); 0 when none or several.
qint32 JedinaOrganizaceDruhu(CDaoZulpasData& data, qint32 firma, quint8 druh)
{
    CDaoOrganizaceStart rs(&data.GetDatabase());
    data.OpenByFirmaDruh(rs, firma, druh);
    if (rs.IsEOF())
        return 0;
    // Kept before MoveNext, which replaces the recordset's members. With the single row 12 the
    // result is 12; with rows 12 and 15 it is 0, as neither can be preferred.
    const qint32 org = rs.m_org_id;
    rs.MoveNext();
    return rs.IsEOF() ? org : 0;
}

// Adds a text condition when the text is given.
void PridejText(CDaoRowValues& key, const QString& sloupec, const QString& text)
{
    // An empty text means that the caller does not ask about the column; a condition on it would
    // select only rows where the column is empty.
    if (!text.isEmpty())
        key.Text(sloupec, text);
}

// Whether the cache entry of the id stands for a stored row.
bool MaRadek(const std::map<qint32, bool>& maRadek, qint32 org)
{
    // An id without a mark counts as stored. GetOrganAdresa sets the mark to false when it caches
    // an empty entry for an id it did not find.
    const auto found = maRadek.find(org);
    return found == maRadek.end() || found->second;
}

// Whether a given text (an empty one is not given) equals the cached one.
bool Shoduje(const QString& dany, const QString& ulozeny)
{
    return dany.isEmpty() || dany == ulozeny;
}

} // namespace

// 0 when no time state is set.
qint32 CDaoZulpasDataZaklad::GetAktualniFirmaId() const
{
    return m_casovyStav ? m_casovyStav->GetFirmaId() : 0;
}

// ---- reading and the cache ----

int CDaoZulpasDataFirma::LoadOrganizace(qint32 firma, qint32 org, CAoOrganizace* organizace,
                                        qint16* okresKod)
{
    CDaoOrganizace rs(&GetDatabase());
    OpenByOrg(rs, firma, org);
    if (rs.IsEOF())
        return 0;
    const RadekOrganizace radek = organizaceTabulka().Nacti(rs);
    // Both outputs are optional, and they keep their values when the organisation is not found and
    // 0 is returned.
    if (organizace)
        *organizace = radek.o;
    if (okresKod)
        *okresKod = radek.okres_kod;
    return 1;
}

// Loads an organisation with its address on the first request and answers from the cache
// afterwards. An id without a row gets an empty entry too, so that it is not looked up again;
// m_organMaRadek tells the two apart. The key is the id alone, so the entries belong to the open
// firm.
CAoOrganAdresa& CDaoZulpasDataFirma::GetOrganAdresa(qint32 org)
{
    const auto found = m_organAdresy.find(org);
    if (found != m_organAdresy.end())
        return found->second;
    const qint32 firma = GetAktualniFirmaId();
    CAoOrganizace o;
    const bool maRadek = LoadOrganizace(firma, org, &o) != 0;
    CAoOrganAdresa entry;
    if (maRadek)
        entry = CAoOrganAdresa(o.druh, o.info_org, o.ucetni_kod, o.zkratka, o.nazev, o.misto,
                               o.ico_kod, o.dic, o.stat_kod, LoadAdresaOrg(firma, org));
    m_organMaRadek[org] = maRadek;
    // The reference stays valid while other organisations are added, since a std::map does not
    // move its elements.
    return m_organAdresy.emplace(org, entry).first->second;
}

const CAoOrganAdresa* CDaoZulpasDataFirma::FindOrganAdresa(qint32 org)
{
    // This call must come first, because it also sets the mark that MaRadek reads.
    const CAoOrganAdresa& entry = GetOrganAdresa(org);
    return MaRadek(m_organMaRadek, org) ? &entry : nullptr;
}

void CDaoZulpasDataFirma::GetOrganizaceNazev(qint32 org, QString& text)
{
    // Id 0 means no organisation and gives an empty text without a look-up, so no entry for 0 gets
    // into the cache. The text getters below keep the same rule.
    text = org == 0 ? QString() : GetOrganAdresa(org).organizace.GetNazev();
}

void CDaoZulpasDataFirma::GetOrganizaceNazevAdresa(qint32 org, QString& text)
{
    text = org == 0 ? QString() : GetOrganAdresa(org).FormatNazevMisto();
}

void CDaoZulpasDataFirma::GetOrganizaceKodAdresa(qint32 org, QString& text)
{
    text = org == 0 ? QString() : GetOrganAdresa(org).FormatKodMisto();
}

void CDaoZulpasDataFirma::GetOrganizaceKod(qint32 org, QString& text)
{
    text = org == 0 ? QString() : GetOrganAdresa(org).FormatKod();
}

void CDaoZulpasDataFirma::GetOrganizaceMisto(qint32 org, QString& text)
{
    text = org == 0 ? QString() : GetOrganAdresa(org).GetMisto();
}

void CDaoZulpasDataFirma::GetOrganizaceAdresaText(qint32 org, QString& text)
{
    text = org == 0 ? QString() : GetOrganAdresa(org).FormatMistoAdresy();
}

QString CDaoZulpasDataFirma::GetBankSpojOrganizaceText(qint32 org)
{
    QString text;
    // Only the existence of a bank connection is asked, hence the null output; without one the
    // text stays empty.
    if (LoadBankSpojOrg(GetAktualniFirmaId(), org, nullptr) != 0)
        GetOrganizaceNazevAdresa(org, text);
    return text;
}

void CDaoZulpasDataFirma::GetFirmaOrganizaceText(QString& text)
{
    // When the firm has no organisation of this kind, or several, the id is 0 and the text comes
    // out empty.
    GetOrganizaceNazevAdresa(FindOrganizaceIdByDruh(GetAktualniFirmaId(), kDruhFirma), text);
}

// While such an object exists, FindOrganizaceIdByDruh and FindOrganizaceByIco remember the table's
// answers in it. Construction makes it the current one and keeps the previous one in m_vnejsi, so
// the objects may be nested.
CDaoZulpasDataFirma::PametOrganizaci::PametOrganizaci(CDaoZulpasData& data)
    : m_data(data), m_vnejsi(std::exchange(data.m_pametOrganizaci, this))
{
}

CDaoZulpasDataFirma::PametOrganizaci::~PametOrganizaci()
{
    // Puts the outer object back, which is right only if the objects end in the reverse order of
    // their creation, as local variables do.
    m_data.m_pametOrganizaci = m_vnejsi;
}

// Clears the outer objects as well as the current one; otherwise an old answer would come back
// once the inner one ends. The writers below call it before they change the table.
void CDaoZulpasDataFirma::ZapomenoutOrganizace()
{
    for (PametOrganizaci* pamet = m_pametOrganizaci; pamet; pamet = pamet->m_vnejsi) {
        pamet->m_podleIco.clear();
        pamet->m_podleDruhu.clear();
    }
}

qint32 CDaoZulpasDataFirma::FindOrganizaceIdByDruh(qint32 firma, quint8 druh)
{
    std::map<std::pair<qint32, quint8>, qint32>* pamet =
        m_pametOrganizaci ? &m_pametOrganizaci->m_podleDruhu : nullptr;
    const std::pair<qint32, quint8> otazka{firma, druh};
    if (pamet)
        if (const auto found = pamet->find(otazka); found != pamet->end())
            return found->second;
    const qint32 org = JedinaOrganizaceDruhu(celek(), firma, druh);
    // An answer of 0, for none or several, is remembered too, so a fruitless question is not
    // repeated either.
    if (pamet)
        pamet->emplace(otazka, org);
    return org;
}

qint32 CDaoZulpasDataFirma::FindOrganizaceByIco(qint32 firma, quint8 druh, const QString& ico,
                                                const QString& misto, const QString& nazev,
                                                const QString& dic)
{
    // The cache holds the open firm's organisations only; entries of ids without a row are
    // no organisations.
    if (firma == GetAktualniFirmaId()) {
        // A hit saves the query, but a miss proves nothing, since the cache holds just the
        // organisations asked for so far; the table is asked next. The walk goes by ascending id,
        // so the lowest matching one wins.
        for (const auto& [org, entry] : m_organAdresy) {
            const CAoOrganizace& o = entry.organizace;
            if (MaRadek(m_organMaRadek, org) && (druh == 0 || o.druh == druh) &&
                Shoduje(misto, o.misto) && Shoduje(nazev, o.nazev) && Shoduje(dic, o.dic) &&
                o.ico_kod == ico)
                return org;
        }
    }
    // The table's answer alone is remembered: the cache above may gain an entry meanwhile,
    // and it is asked first as before.
    auto* pamet = m_pametOrganizaci ? &m_pametOrganizaci->m_podleIco : nullptr;
    // All six arguments form the key, because a change in any of them can change the answer.
    auto otazka = std::make_tuple(firma, druh, ico, misto, nazev, dic);
    if (pamet)
        if (const auto found = pamet->find(otazka); found != pamet->end())
            return found->second;
    CDaoRowValues key;
    key.Long(kFirmaId, firma).Text(QStringLiteral("ico_kod"), ico);
    PridejText(key, QStringLiteral("misto"), misto);
    PridejText(key, QStringLiteral("nazev"), nazev);
    PridejText(key, QStringLiteral("dic"), dic);
    key.Byte(QStringLiteral("druh"), druh);
    const qint32 org = PrvniOrganizace(celek(), key);
    if (pamet)
        pamet->emplace(std::move(otazka), org);
    return org;
}

qint32 CDaoZulpasDataFirma::FindOrganizaceByNazev(qint32 firma, quint8 druh, const QString& nazev,
                                                  const QString& misto, const QString& zkratka,
                                                  const QString& ico)
{
    // The same two stages as in the search by ico_kod, but here the name is compulsory and an
    // empty ico_kod is ignored. The answers are not kept in PametOrganizaci, so a miss in the
    // cache leads to a query each time.
    if (firma == GetAktualniFirmaId()) {
        for (const auto& [org, entry] : m_organAdresy) {
            const CAoOrganizace& o = entry.organizace;
            if (MaRadek(m_organMaRadek, org) && (druh == 0 || o.druh == druh) && o.nazev == nazev &&
                Shoduje(misto, o.misto) && Shoduje(zkratka, o.zkratka) && Shoduje(ico, o.ico_kod))
                return org;
        }
    }
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    PridejText(key, QStringLiteral("misto"), misto);
    PridejText(key, QStringLiteral("zkratka"), zkratka);
    PridejText(key, QStringLiteral("ico_kod"), ico);
    if (druh != 0)
        key.Byte(QStringLiteral("druh"), druh);
    key.Text(QStringLiteral("nazev"), nazev);
    return PrvniOrganizace(celek(), key);
}

qint32 CDaoZulpasDataFirma::CountOrganizace(qint32 firma, quint8 druh, const QString& ico,
                                            qint32* org)
{
    CDaoOrganizaceStart rs(&GetDatabase());
    OpenOrganizaceByIco(rs, firma, druh, ico);
    // Read before the loop below moves past the first row. With a count of 1 it is the only match;
    // with more it is merely the first.
    if (org)
        *org = rs.IsEOF() ? 0 : rs.m_org_id;
    qint32 pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++pocet;
    return pocet;
}

// ---- writers ----

qint32 CDaoZulpasDataFirma::InsertOrganizace(qint32 firma, bool sAdresou, bool sBankou,
                                             const CAoOrganizace& organizace, qint16 okresKod,
                                             const CAoAdresa& adresa, const CAoBankSpojeni& spojeni)
{
    ZapomenoutOrganizace();
    // The 0 stands for the id not yet known; the insert returns the new one, or 0 when the row was
    // refused and nothing more is to be written.
    const qint32 org =
        organizaceTabulka().InsertSIdNeboUkaz(*this, {firma}, {0, organizace, okresKod});
    if (org == 0)
        return 0;
    // A part that is not asked for counts as stored. The bank connection is tried only after the
    // address has succeeded.
    bool ulozeno = !sAdresou || InsertAdresaOrg(firma, org, AdresaOrganizace(adresa)) != 0;
    if (ulozeno && sBankou)
        ulozeno = InsertBankSpojOrg(firma, org, SpojeniOrganizace(spojeni)) != 0;
    if (ulozeno)
        return org;
    // The refused row has been shown; what was written of the organisation goes again, so
    // that no half organisation is left.
    CDaoAdresa adresy(&GetDatabase());
    // The bank connection needs no delete: it is the last step, so on reaching this point it was
    // either not tried or refused. The address goes before the organisation it belongs to.
    CDaoRowMapper(*this).Delete(adresy, FirmaKlic(firma, kOrgId, org));
    organizaceTabulka().DeletePodle(*this, {firma, org});
    return 0;
}

qint32 CDaoZulpasDataFirma::UpdateOrganizace(qint32 firma, qint32 org, bool sAdresou, bool sBankou,
                                             const CAoOrganizace& organizace, qint16 okresKod,
                                             const CAoAdresa& adresa, const CAoBankSpojeni& spojeni)
{
    ZapomenoutOrganizace();
    const auto cached = m_organAdresy.find(org);
    if (cached != m_organAdresy.end()) {
        // The entry is changed in place, so references handed out by GetOrganAdresa see the new
        // values. A field added to VazbaOrganizace must be copied here too, or the cache keeps
        // showing the old one.
        CAoOrganizace& o = cached->second.organizace;
        o.nazev = organizace.nazev;
        o.zkratka = organizace.zkratka;
        o.misto = organizace.misto;
        o.druh = organizace.druh;
        o.info_org = organizace.info_org;
        o.stat_kod = organizace.stat_kod;
        o.ico_kod = organizace.ico_kod;
        o.dic = organizace.dic;
        o.ucetni_kod = organizace.ucetni_kod;
        cached->second.adresa.Set(adresa.stat_kod, adresa.obec, adresa.cast_obce, adresa.cisdom_hod,
                                  adresa.cisdom_typ, adresa.ulice, adresa.cisor.m_wCislo,
                                  adresa.cisor.m_cPismeno, adresa.psc, adresa.nazev_posty, false);
    }
    organizaceTabulka().Update(*this, {firma}, RadekOrganizace{org, organizace, okresKod});
    if (sAdresou)
        UpdateAdresaOrg(firma, org, AdresaOrganizace(adresa));
    if (sBankou)
        UpdateBankSpojOrg(firma, org, SpojeniOrganizace(spojeni));
    return org;
}

void CDaoZulpasDataFirma::DeleteOrganizace(qint32 firma, qint32 org)
{
    ZapomenoutOrganizace();
    // One unit: a failing statement rolls everything back and is reported as fatal.
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoRowMapper mapper(*this);
    CDaoStavMesDan dane(&GetDatabase());
    // These rows point to the organisation through fuorg_id, so they need a key of their own; the
    // addresses and bank connections share the one below.
    mapper.Delete(dane, FirmaKlic(firma, QStringLiteral("fuorg_id"), org));
    const CDaoRowValues key = FirmaKlic(firma, kOrgId, org);
    CDaoAdresa adresy(&GetDatabase());
    mapper.Delete(adresy, key);
    CDaoBankSpoj spojeni(&GetDatabase());
    mapper.Delete(spojeni, key);
    // The organisation goes last, after the rows that refer to it.
    organizaceTabulka().DeletePodle(*this, {firma, org});
    scope.Commit();
}

void CDaoZulpasDataFirma::SetOrganizaceStatKod(qint32 firma, quint8 druh, quint16 statKod)
{
    ZapomenoutOrganizace();
    CDaoOrganizace rs(&GetDatabase());
    CDaoRowValues key;
    // The key has no organisation id, so one statement sets the state for all the firm's
    // organisations of this kind.
    key.Long(kFirmaId, firma).Byte(QStringLiteral("druh"), druh);
    CDaoRowValues values;
    values.Short(QStringLiteral("stat_kod"), qint16(statKod));
    CDaoRowMapper(*this).Update(rs, key, values);
}

// ---- ready-made organisations ----

qint32 CDaoZulpasDataFirma::CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod,
                                             const QString& varSymbol, const QString& nazev,
                                             const QString& misto, const QString& ico,
                                             const QString& zkratka, const CAoAdresa& adresa,
                                             const QString& ucet, const QString& ustav,
                                             const QString& konsymb)
{
    const qint32 firma = GetAktualniFirmaId();
    QString symbol = varSymbol;
    QString mistoOrganizace = misto;
    CAoOrganizace podle;
    // A model that exists replaces the given place and variable symbol, the symbol by its ico_kod.
    // The name, ico and abbreviation still come from the arguments. If the model is not found, the
    // arguments stand.
    if (vzor != 0 && LoadOrganizace(firma, vzor, &podle) != 0) {
        mistoOrganizace = podle.misto;
        symbol = podle.ico_kod;
    }
    // The number is padded to two digits: 12345678 at workplace 7 becomes 1234567807, while a
    // symbol of nine characters stays as it is. A workplace above 99 makes it longer than ten
    // characters, and the cut below then drops the last digits.
    if (druh == kDruhZdravotniPojistovna && symbol.size() <= kVarSymbolBezPracoviste) {
        const int pracoviste = m_casovyStav ? m_casovyStav->GetCisloPrac() : 0;
        symbol += QStringLiteral("%1").arg(pracoviste, 2, 10, QLatin1Char('0'));
    }
    symbol.truncate(kVarSymbolDelka);
    // Not reached for a health insurance company, whose empty symbol has already received the
    // workplace digits.
    if (symbol.isEmpty())
        symbol = QStringLiteral("00000000");

    const CAoOrganizace organizace(druh, 0, {}, zkratka, nazev, mistoOrganizace, ico, {}, statKod);
    CAoAdresa adresaOrganizace = adresa;
    // The state is kept with the organisation itself; the address is stored without one, whatever
    // the caller passed.
    adresaOrganizace.stat_kod = kStatNezadan;
    CAoBankSpojeni spojeni;
    spojeni.SetUcet(ucet, ustav, symbol, konsymb, {});
    return InsertOrganizace(firma, true, true, organizace, kOkresNezadan, adresaOrganizace,
                            spojeni);
}

qint32 CDaoZulpasDataFirma::CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod,
                                             const QString& varSymbol, int nazevId,
                                             const QString& misto, const QString& ico,
                                             const QString& zkratka, const CAoAdresa& adresa,
                                             const QString& ucet, const QString& ustav,
                                             const QString& konsymb)
{
    // The name is looked up now and stored as plain text, so the row does not depend on the string
    // number later.
    return CreateOrganizace(vzor, druh, statKod, varSymbol,
                            platform::StringTables::compiled().text(nazevId), misto, ico, zkratka,
                            adresa, ucet, ustav, konsymb);
}
