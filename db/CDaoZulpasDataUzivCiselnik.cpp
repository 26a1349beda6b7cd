// The firm's user code lists: UZIV_CISELNIK rows, their use, the put rule of the item lists and
// the item lists of the post-upgrade update of the code lists.

#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataUzivCiselnikZapis.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/CiselnikRecordsets.h"

#include <algorithm>
#include <stdexcept>

namespace {

CDaoRowValues polozkaKlic(qint32 firma, quint8 druh, quint8 cislo)
{
    return CDaoRowValues()
        .Long("firma_id", firma)
        .Byte("uzc_ciselnik", druh)
        .Word("uzc_kod", CAoUzivCiselnik::MakeKod(druh, cislo));
}

// An item's row beyond the firm, which comes with each call as the leading key value.
struct PolozkaCiselniku
{
    quint8 druh = 0;
    quint16 kod = 0;
    QString text;
    QString stat;
    QString vkod;
    quint8 zruseno = 0;
};

struct VazbaPolozky
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("uzc_ciselnik", r.druh);
        p("uzc_kod", r.kod);
        p("uzc_text", r.text);
        p("uzc_stat", r.stat);
        p("czm_vkod", r.vkod);
        p("zruseno", r.zruseno);
    }
};

const auto& polozky()
{
    return TabulkaRadku<PolozkaCiselniku, VazbaPolozky, "UZIV_CISELNIK">();
}

QVariantList klicPolozky(qint32 firma, quint8 druh, quint8 cislo)
{
    return {firma, druh, CAoUzivCiselnik::MakeKod(druh, cislo)};
}

void zrusitPolozku(CDaoZulpasData& data, qint32 firma, quint8 druh, quint8 cislo)
{
    UpdateSloupce<"UZIV_CISELNIK", "zruseno">(data, klicPolozky(firma, druh, cislo), quint8(1));
}

// Where the records keep the items of a code-list kind.
struct Pouziti
{
    quint8 druh;
    const char* tabulka;
    const char* sloupec;
};

const Pouziti kPouziti[] = {
    {1, "[PRAC]", "zdrav_kod"},    {2, "[PRAC]", "obcan_kod"},
    {3, "[PRAC]", "duchod_kod"},   {4, "[PPOMER]", "pprac_kod"},
    {5, "[PPOMER]", "tdoba_kod"},  {6, "[PPOMER]", "konec_kod"},
    {7, "[PPOMER]", "nastup_kod"}, {8, "[PPOMER]", "kvalif_kod"},
    {11, "[PPOMER]", "plzak_kod"}, {12, "[PPOMER]", "tarzv_kod"},
    {13, "[PRAC]", "rodst_kod"},   {14, "[OSDATA]", "osd_vzdel_kod"},
    {15, "[PRAC]", "zpsst_kod"},   {16, "[OSDATA]", "osd_oborv_kod"},
    {17, "[PPOMER]", "prcin_kod"}, {20, "[STRED_ROZPOCET]", "zmena_kod"},
};

// The legal form is kept in the firm's yearly statistics parameters (STAV_STAT); the budget
// labels are always in use.
constexpr quint8 kDruhPravniForma = 9;

// Kind 6 items that the upgrade to 800 replaces: old number and short code, new number, code
// text and text.
struct NahradaKonce
{
    quint8 stare;
    const char* staraZkratka;
    quint8 nove;
    const char* kod;
    int textId;
};

const NahradaKonce kNahradyKonce[] = {
    {10, "22", 11, "25", 11916},
    {16, "206", 30, "207", 11917},
    {25, "206", 27, "207", 11915},
};

constexpr quint8 kDruhKonec = 6;
constexpr quint8 kDruhDuvodDohody = 21;

} // namespace

void CDaoZulpasDataFirma::InsertUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo,
                                             const QString& text, const QString& stat,
                                             const QString& vkod, quint8 zruseno)
{
    // An item the database refuses is simply not stored.
    polozky().TryInsert(*this, {firma},
                        {druh, CAoUzivCiselnik::MakeKod(druh, cislo), text, stat, vkod, zruseno});
}

void CDaoZulpasDataFirma::UpdateUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo,
                                             const QString& text, const QString& stat,
                                             const QString& vkod, quint8 zruseno)
{
    polozky().Update(*this, {firma},
                     {druh, CAoUzivCiselnik::MakeKod(druh, cislo), text, stat, vkod, zruseno});
}

void CDaoZulpasDataFirma::DeleteUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo)
{
    CDaoUzivCiselnik table(nullptr);
    // The records keep item ids without a foreign key, so the database alone would let a used
    // item go and leave those records pointing at nothing.
    if (IsUzivCiselnikVolny(firma, CAoUzivCiselnik::MakeKod(druh, cislo)) == 0) {
        zrusitPolozku(celek(), firma, druh, cislo);
        return;
    }
    CDaoSqlText statement;
    BeginDelete(table, statement);
    BeginWhere(statement);
    polozkaKlic(firma, druh, cislo).ComposeConditions(*this, statement);
    try {
        RunSQLDirect(statement);
    } catch (const CDaoException&) {
        // Still referred to somewhere: the item stays, cancelled.
        zrusitPolozku(celek(), firma, druh, cislo);
    }
}

int CDaoZulpasDataFirma::IsUzivCiselnikVolny(qint32 firma, quint16 kod)
{
    if (quint8(kod >> 8) == kDruhRozpoctoveHodnoty)
        return 0;
    return CountUzivCiselnikOdkazy(firma, kod) > 0 ? 0 : 1;
}

qint32 CDaoZulpasDataFirma::CountUzivCiselnikOdkazy(qint32 firma, quint16 kod)
{
    const quint8 druh = quint8(kod >> 8);
    if (druh == kDruhRozpoctoveHodnoty)
        return 0;
    CDaoRowMapper mapper(*this);
    if (druh == kDruhPravniForma)
        return mapper.Count(QStringLiteral("[STAV_STAT]"),
                            CDaoRowValues().Long("firma_id", firma).Word("stat_prfor", kod));
    for (const Pouziti& p : kPouziti) {
        if (p.druh != druh)
            continue;
        return mapper.Count(
            QString::fromLatin1(p.tabulka),
            CDaoRowValues().Long("firma_id", firma).Word(QString::fromLatin1(p.sloupec), kod));
    }
    return 0;
}

// ---- item lists ----

void CDaoZulpasDataFirma::PutUzivCiselnik(CAoUzivCiselnikList& list, const CAoUzivCiselnik& polozka)
{
    const auto pred = list.size();
    const auto it = AddUzivCiselnik(list, polozka);
    if (it == list.end() || list.size() != pred)
        return;
    const quint8 zruseno =
        it->GetZruseno() == CAoUzivCiselnik::kCekajici ? polozka.GetZruseno() : it->GetZruseno();
    it->SetTexty(polozka.GetStat(), polozka.GetNazev(), zruseno);
}

void CDaoZulpasDataFirma::SetUzivCiselnikStat(CAoUzivCiselnikList& list, quint8 druh, quint16 kod,
                                              const QString& stat, quint8 zruseno)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
    if (it != list.end() && it->GetDruh() == druh)
        it->SetTexty(stat, it->GetNazev(), zruseno);
}

void CDaoZulpasDataFirma::MarkUzivCiselnikyRemove(CAoUzivCiselnikList& list, quint8 druh)
{
    for (CAoUzivCiselnik& polozka : list) {
        if ((druh == 0 || polozka.GetDruh() == druh) && polozka.GetZruseno() != 1)
            polozka.SetTexty(polozka.GetStat(), polozka.GetNazev(), CAoUzivCiselnik::kCekajici);
    }
}

void CDaoZulpasDataFirma::RemoveMarkedUzivCiselniky(CAoUzivCiselnikList& list)
{
    std::erase_if(list, [](const CAoUzivCiselnik& polozka) {
        return polozka.GetZruseno() == CAoUzivCiselnik::kCekajici;
    });
}

void CDaoZulpasDataFirma::SaveUzivCiselnikyDiff(const CAoUzivCiselnikList& nova,
                                                const CAoUzivCiselnikList& stara, quint8 mode)
{
    CDaoUzivCiselnikZapis zapis(celek(), aktualniFirma());
    CDaoTransScopeGuard scope(GetTransScope());
    SaveUzivCiselnikDiff(nova, stara, zapis, mode);
    scope.Commit();
}

void CDaoZulpasDataFirma::putUzivCiselniky(qint32 firma, quint8 druh, CAoUzivCiselnikList& list,
                                           quint8 od, quint8 do_)
{
    CDaoRowValues klic;
    klic.Long("firma_id", firma);
    if (druh != 0)
        klic.Byte("uzc_ciselnik", druh);
    CDaoUzivCiselnik rs(&GetDatabase());
    CDaoRowMapper(*this).Load(rs, klic, QStringLiteral("[uzc_kod]"), [&] {
        const CAoUzivCiselnik polozka(rs.m_uzc_ciselnik, quint16(rs.m_uzc_kod), rs.m_uzc_stat,
                                      rs.m_uzc_text, rs.m_czm_vkod, rs.m_zruseno);
        if (polozka.GetCislo() >= od && polozka.GetCislo() <= do_)
            PutUzivCiselnik(list, polozka);
    });
}

void CDaoZulpasDataFirma::applyVestavene(std::initializer_list<quint8> druhy,
                                         CAoUzivCiselnikList& list)
{
    for (quint8 druh : druhy) {
        if (m_vestaveneCiselniky)
            m_vestaveneCiselniky(druh, list);
        else
            AddVestavenyCiselnik(druh, list);
    }
}

void CDaoZulpasDataFirma::beginUzivCiselniky(
    qint32 firma, std::initializer_list<std::tuple<quint8, quint8, quint8>> rozsahy,
    CAoUzivCiselnikList& nova, CAoUzivCiselnikList& stara)
{
    nova.clear();
    stara.clear();
    for (const auto& [druh, od, do_] : rozsahy)
        putUzivCiselniky(firma, druh, nova, od, do_);
    stara = nova;
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky700(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma,
                       {{17, 0, 4},
                        {4, 0, 255},
                        {13, 0, 255},
                        {3, 50, 54},
                        {11, 0, 255},
                        {12, 0, 255},
                        {9, 0, 255},
                        {18, 0, 255},
                        {2, 0, 50},
                        {19, 0, 255},
                        {20, 0, 255}},
                       nova, stara);
    MarkUzivCiselnikyRemove(nova, 0);
    applyVestavene({17, 4, 13, 3, 11, 12, 9, 18, 2, 19}, nova);
    RemoveMarkedUzivCiselniky(nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky704(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{12, 0, 255}, {11, 0, 255}}, nova, stara);
    MarkUzivCiselnikyRemove(nova, 0);
    applyVestavene({12, 11}, nova);
    RemoveMarkedUzivCiselniky(nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky800(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{kDruhKonec, 0, 255}, {kDruhDuvodDohody, 0, 255}}, nova, stara);
    MarkUzivCiselnikyRemove(nova, kDruhDuvodDohody);
    bool nahrazeno = false;
    for (const CAoUzivCiselnik& stara_polozka : stara) {
        if (stara_polozka.GetDruh() != kDruhKonec)
            continue;
        for (const NahradaKonce& n : kNahradyKonce) {
            if (stara_polozka.GetCislo() == n.stare &&
                stara_polozka.GetStatKod() == QLatin1String(n.staraZkratka)) {
                const QString kodText = QString::fromLatin1(n.kod);
                PutUzivCiselnik(nova, CAoUzivCiselnik(kDruhKonec,
                                                      CAoUzivCiselnik::MakeKod(kDruhKonec, n.nove),
                                                      kodText, n.textId, kodText, 0));
                nahrazeno = true;
                break;
            }
        }
        if (nahrazeno)
            break;
    }
    PutUzivCiselnik(nova,
                    CAoUzivCiselnik(kDruhDuvodDohody, CAoUzivCiselnik::MakeKod(kDruhDuvodDohody, 0),
                                    QStringLiteral("0"), kTextNezadano, QStringLiteral("0"), 0));
    RemoveMarkedUzivCiselniky(nova);
    applyVestavene({22, 21}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky802(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {}, nova, stara);
    applyVestavene({22, 21}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky804(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {}, nova, stara);
    applyVestavene({21}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky900(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{11, 0, 255}, {3, 50, 54}}, nova, stara);
    applyVestavene({11, 3}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky902(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{12, 0, 255}}, nova, stara);
    applyVestavene({12}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky904(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{11, 0, 255}}, nova, stara);
    applyVestavene({11}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky906(qint32 firma, CAoUzivCiselnikList& nova,
                                                  CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{12, 0, 255}}, nova, stara);
    applyVestavene({12}, nova);
}

void CDaoZulpasDataFirma::PrepareUzivCiselniky1000(qint32 firma, CAoUzivCiselnikList& nova,
                                                   CAoUzivCiselnikList& stara)
{
    beginUzivCiselniky(firma, {{3, 50, 56}}, nova, stara);
    applyVestavene({3}, nova);
}

qint32 CDaoZulpasDataZaklad::aktualniFirma() const
{
    if (m_casovyStav == nullptr)
        throw std::logic_error("no firm is open");
    return m_casovyStav->GetFirmaId();
}

qint32 CDaoZulpasDataZaklad::aktualniUzivatel() const
{
    if (m_casovyStav == nullptr)
        throw std::logic_error("no firm is open");
    return m_casovyStav->GetUzivatelId();
}
