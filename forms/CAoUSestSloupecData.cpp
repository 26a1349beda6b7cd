/*
 * Holds one report column in separate fields while it is edited and writes it back to the caller's
 * vector. InitNew or InitFromColumn fills the buffer and records the vector, and both call
 * BuildValueLists for the groups and types the report type allows. Commit then joins the fields
 * into a new column and replaces or inserts it. The original order number links these steps: 0
 * means a new column, another value names the column to replace. The vector is only pointed to, so
 * it must outlive the buffer.
 */
#include "forms/CAoUSestSloupecData.h"

#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The groups of the item reports (report types 3, 6 and 7), in the order a value's mask is
// reduced to the first of them it has.
constexpr quint32 kSloupecSkupinyPolozek[] = {1, 2, 4, 4096, 8192};
// Bits 0 to 16 are tested, so 65536 is the highest group value.
constexpr int kSloupecPocetSkupin = 17;

// True means the value is not offered. Type 4 keeps only usage 32, which types 1, 2 and 8 drop;
// usage 4 is dropped by 1 and 8 but kept by 2. Types without a case keep every value.
bool sloupecVynechat(quint8 typSestavy, quint8 pouziti)
{
    switch (typSestavy) {
    case 1:
    case 8:
        return pouziti == 4 || pouziti == 16 || pouziti == 32;
    case 2:
        return pouziti == 16 || pouziti == 32;
    case 4:
        return pouziti != 32;
    default:
        return false;
    }
}

bool sloupecJeReportPolozek(quint8 typSestavy)
{
    return typSestavy == 3 || typSestavy == 6 || typSestavy == 7;
}

} // namespace

CAoUSestSloupecData::CAoUSestSloupecData()
{
    SetDefaults();
}

CAoUSestSloupecData::~CAoUSestSloupecData() = default;

void CAoUSestSloupecData::SetDefaults()
{
    // Arms Commit, which works only while this is not 0.
    m_bCommit = 1;
    m_upresneni.clear();
    m_nadpis.clear();
    m_podminka.clear();
    m_textPred.clear();
    m_atribut.clear();
    m_uzel.clear();
    m_skupina = 0;
    m_typ = kTypNevybran;
    m_navestiId = 0;
    m_format = 0;
    m_zarovnani = 1;
    m_kodDetail = 0;
    m_testovanySloupec = 0;
    m_bTypyStale = false;
    m_bFormatyStale = false;
    m_bHodnotyStale = false;
    m_pVektor = nullptr;
    m_puvodniPoradi = 0;
    m_dalsiPoradi = 0;
    m_typSestavy = 0;
    m_rezim = -1;
    m_parametr = -1;
    m_poradi = 0;
    m_sirka = 0;
    m_trideni = 0;
    m_skupinaVytvorit = 0;
    m_stranaSkupiny = 0;
    m_soucet = 0;
    m_mesic = 0;
    m_opravy = 0;
    m_hodnoty = 0;
    m_neukladatRadek = 0;
    m_ukladatJen = 0;
    m_nezobrazovat = 0;
    m_zobrazitJen = 0;
    m_xmlText = 0;
    m_neukladatSloupec = 0;
    m_delitMesici = 0;
    m_sirkaExp = 0;
    m_pevnaDelka = 0;
    m_zarovnavani = 3;
    m_uvozovky = 0;
    m_crlf = 0;
}

void CAoUSestSloupecData::InitNew(Sloupce* vektor, quint8 typSestavy, qint32 dalsiPoradi,
                                  qint32 rezim, qint32 parametr, const CBoFormKontext& kontext)
{
    m_pVektor = vektor;
    // Keeps IsEditace false, so Commit inserts without looking for an older column.
    m_puvodniPoradi = 0;
    m_dalsiPoradi = dalsiPoradi;
    m_typSestavy = typSestavy;
    m_rezim = rezim;
    m_parametr = parametr;
    m_poradi = quint8(dalsiPoradi);
    m_testovanySloupec = quint8(dalsiPoradi);
    BuildValueLists(0, typSestavy, kontext);
    m_neukladatSloupec = rezim == kRezimUkazatele ? 1 : 0;
}

void CAoUSestSloupecData::InitFromColumn(Sloupce* vektor, quint8 typSestavy, quint8 poradi,
                                         qint32 dalsiPoradi, qint32 rezim, qint32 parametr,
                                         const CBoFormKontext& kontext)
{
    m_pVektor = vektor;
    if (!vektor)
        return;
    const auto it = vektor->FindPoradi(poradi);
    // With no match only the vector pointer has been set; the other fields keep their previous
    // values.
    if (it == vektor->end())
        return;
    const CAoUSestSloupec& s = *it;
    m_puvodniPoradi = s.poradi;
    m_dalsiPoradi = dalsiPoradi;
    m_typSestavy = typSestavy;
    m_rezim = rezim;
    m_parametr = parametr;

    m_navestiId = s.navesti_id;
    m_format = s.format;
    m_kodDetail = quint16(s.kod_detail);
    m_nadpis = s.text_nadpisu;
    m_poradi = s.poradi;
    // The step through quint16 prevents sign extension: a stored 16-bit -1 becomes 65535, not
    // 4294967295.
    m_sirka = quint32(quint16(s.sirka));
    m_mesic = quint16(s.hod_mesic);
    m_opravy = quint16(s.hod_oprava);
    m_hodnoty = quint16(s.hod_seznam);
    m_sirkaExp = quint32(quint16(s.sirka_exp));
    m_atribut = s.text_xmlattr;
    m_uzel = s.text_xmlnode;

    m_zarovnani = quint16(s.GetInfoPole4());
    m_testovanySloupec = quint8(s.GetInfoPole20());
    m_zarovnavani = quint16(s.GetInfoPole6());
    m_trideni = s.GetInfoBit0();
    m_soucet = s.GetInfoBit1();
    m_neukladatRadek = s.GetInfoBit2();
    m_pevnaDelka = s.GetInfoBit3();
    m_crlf = s.GetInfoBit10();
    m_neukladatSloupec = s.GetInfoBit11();
    m_delitMesici = s.GetInfoBit12();
    m_uvozovky = s.GetInfoBit13();
    m_skupinaVytvorit = s.GetInfoBit14();
    m_stranaSkupiny = s.GetInfoBit15();
    m_ukladatJen = s.GetInfoBit16();
    m_nezobrazovat = s.GetInfoBit17();
    m_zobrazitJen = s.GetInfoBit18();
    m_xmlText = quint8(s.GetInfoBit19());

    // IsPodminka reads four of the option flags, so this must come after the bits are unpacked.
    // The stored content text is a condition if one of them is set, otherwise a leading text.
    if (IsPodminka())
        m_podminka = s.text_obsahu;
    else
        m_textPred = s.text_obsahu;

    m_bTypyStale = true;
    m_bFormatyStale = true;
    m_bHodnotyStale = true;
    BuildValueLists(m_navestiId, typSestavy, kontext);

    if (m_navestiId == kTextovaKonstanta) {
        m_upresneni = s.text_obsahu;
        // The branch above may have put the constant into m_textPred as well; clearing that leaves
        // it in m_upresneni, where Commit looks for it.
        m_textPred.clear();
    } else if (m_navestiId > 0 && m_kodDetail != 0 && kontext.GetCasovyStav()) {
        m_upresneni = kontext.GetSlozkyStav().GetNazev(m_kodDetail);
    }
    // Must follow the lookup of m_upresneni, which serves as the heading when the column has none.
    if (m_kodDetail != 0 && m_nadpis.isEmpty())
        m_nadpis = m_upresneni;
}

// The mask may cover several groups: mask 6 matches a pair of this type with group 2 or group 4.
bool CAoUSestSloupecData::HasTypInSkupina(quint8 typ, quint32 maska) const
{
    for (const auto& [t, skupina] : m_typySkupin) {
        if (t == typ && (skupina & maska) != 0)
            return true;
    }
    return false;
}

void CAoUSestSloupecData::BuildValueLists(qint32 navestiId, quint8 typSestavy,
                                          const CBoFormKontext& kontext)
{
    for (const auto& [id, polozka] : m_navesti.GetPolozky()) {
        if (sloupecVynechat(typSestavy, polozka.uroven))
            continue;
        quint32 maska = polozka.skupiny;
        if (sloupecJeReportPolozek(typSestavy)) {
            // An item report files a value under one group only. Mask 4098 (4096 + 2) is reduced
            // to 2, because 2 stands earlier in the table; mask 8 has none of the listed bits, so
            // the value is skipped.
            quint32 prvni = 0;
            for (const quint32 bit : kSloupecSkupinyPolozek) {
                if ((maska & bit) != 0) {
                    prvni = bit;
                    break;
                }
            }
            if (prvni == 0)
                continue;
            maska = prvni;
        }
        for (int n = 0; n < kSloupecPocetSkupin; ++n) {
            const quint32 bit = 1u << n;
            if ((maska & bit) == 0)
                continue;
            if (m_skupiny.find(bit) == m_skupiny.end())
                m_skupiny.emplace(bit, CAoUSestNavesti::GetNazevSkupiny(int(bit)));
            if (!HasTypInSkupina(polozka.druh, bit))
                m_typySkupin.emplace(polozka.druh, bit);
            // The loop goes on after a match, so the highest group bit is the one chosen: a value
            // with mask 6 first sets group 2 and then ends with 4.
            if (navestiId != 0 && navestiId == id) {
                m_skupina = qint32(bit);
                m_typ = polozka.druh;
            }
        }
    }
    // The names are read from the database only while the map is empty, so repeated calls do not
    // query again once some are loaded.
    if (m_navestiUziv.empty() && kontext.GetCasovyStav() && kontext.GetData())
        kontext.GetData<CDaoZulpasDataFirma>()->LoadNavestiNames(m_navestiUziv,
                                                                 kontext.GetFirmaId());
}

// Builds the column without its content text and options, which Commit adds. The casts to qint16
// reverse the widening done on load: 65535 is stored as -1 again.
CAoUSestSloupec CAoUSestSloupecData::VytvoritSloupec() const
{
    CAoUSestSloupec sloupec;
    sloupec.Set(m_format, 0, qint16(m_kodDetail), m_navestiId, m_poradi, qint16(m_sirka),
                qint16(m_sirkaExp), m_nadpis, QString(), qint16(m_mesic), qint16(m_opravy),
                qint16(m_hodnoty), m_atribut, m_uzel);
    return sloupec;
}

int CAoUSestSloupecData::Commit()
{
    if (m_bCommit == 0)
        return 0;
    // Cleared before the vector is touched, so a second call cannot insert the column twice. A
    // call without a vector uses up the commit as well.
    m_bCommit = 0;
    QString obsah;
    // The three texts share one stored field, so the order decides: a text constant wins over a
    // condition, and the leading text is stored only when neither applies.
    if (m_navestiId == kTextovaKonstanta) {
        obsah = m_upresneni;
    } else if (IsPodminka()) {
        obsah = m_podminka;
    } else {
        obsah = m_textPred;
        // With neither a constant nor a condition, no tested column is stored.
        m_testovanySloupec = 0;
    }
    CAoUSestSloupec novy = VytvoritSloupec();
    novy.text_obsahu = obsah;
    novy.BuildInfo(m_trideni != 0, m_soucet != 0, m_skupinaVytvorit != 0, m_stranaSkupiny != 0,
                   m_neukladatRadek != 0, m_ukladatJen != 0, m_nezobrazovat != 0,
                   m_zobrazitJen != 0, m_pevnaDelka != 0, quint8(m_zarovnani),
                   quint8(m_zarovnavani), m_testovanySloupec, m_crlf != 0, m_neukladatSloupec != 0,
                   m_delitMesici != 0, m_uvozovky != 0, m_xmlText != 0);
    if (!m_pVektor)
        return 0;
    // An unchanged order number allows overwriting in place. If the column is no longer in the
    // vector, control falls through to the insertion below.
    if (IsEditace() && m_puvodniPoradi == m_poradi) {
        const auto it = m_pVektor->FindPoradi(m_puvodniPoradi);
        if (it != m_pVektor->end()) {
            *it = novy;
            return 0;
        }
    }
    // A moved column, say from 2 to 5, is removed under its old number first; otherwise the old
    // version would stay beside the new one.
    if (IsEditace())
        m_pVektor->RemovePoradi(m_puvodniPoradi);
    m_pVektor->InsertByPoradi(novy);
    return 0;
}
