// Firms, the data set's version and the program's users as the login and the administration
// of users need them.

#include "common/CItemSink.h"
#include "db/CDaoException.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/DataServiceHelpers.h"
#include "db/DataSqlNames.h"
#include "db/SqliteSpojeni.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "db/recordsets/ZsestUzivSest.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <set>
#include <vector>

namespace {

// Lock kinds every user has a row of from the start.
constexpr qint16 kLoginSemaforDruhy[] = {1, 10, 100, 200, 300, 1000, 400};

// Rights bits of the rights byte (uzivfunkce).
constexpr quint8 kLoginPravoPersonal = 0x01;
constexpr quint8 kLoginPravoUtvary = 0x02;
constexpr quint8 kLoginPravoVedouci = 0x04;
constexpr quint8 kLoginPravoProhlizeni = 0x08;
constexpr quint8 kLoginPravoOmezene = 0x10;
constexpr quint8 kLoginPravoReferent = 0x20;
constexpr quint8 kLoginPravoObracene = 0x40;

// "Chcete aktualizovat názvy a zkratky složek v jiném jazyce?"
constexpr int kLoginOtazkaJazyk = 10202;

const QString kLoginUuzivatel = QStringLiteral("[uuzivatel_id]");
const QString kLoginUzivatel = QStringLiteral("[uzivatel_id]");

CDaoRowValues loginUzivatelKlic(qint32 firma, qint32 uzivatel)
{
    return CDaoRowValues().Long(kFirma, firma).Long(kLoginUuzivatel, uzivatel);
}

// Every report work table keeps the rows of a firm and user side by side with those of the
// others: removing the user removes the user's rows from each of them.
void deleteUzivatelSestavy(CDaoZulpasDataZaklad& data, qint32 firma, qint32 uzivatel)
{
    static const std::vector<std::unique_ptr<const CDaoRadkyPodle>> pracovni = [] {
        const QString firmaSloupec = QStringLiteral("firma_id");
        const QString uzivatelSloupec = QStringLiteral("uzivatel_id");
        std::vector<std::unique_ptr<const CDaoRadkyPodle>> tabulky;
        for (const SchemaTable& tabulka : CurrentSchema().tables)
            if (tabulka.name.startsWith(QLatin1String("ZSEST_")) && tabulka.column(firmaSloupec) &&
                tabulka.column(uzivatelSloupec))
                tabulky.push_back(std::make_unique<const CDaoRadkyPodle>(
                    tabulka.name, QStringList{firmaSloupec, uzivatelSloupec}, QStringList{}));
        return tabulky;
    }();
    for (const auto& tabulka : pracovni)
        tabulka->Delete(data, {firma, uzivatel});
}

// The firm's budget classification, each text in the column of its name.
struct VazbaRozpoctuFirmy
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        CDaoVazbaRadku::TextDoSirky(p, "rozp_kapitola", r.m_sKapitola);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_kompetent", r.m_sKompetent);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_paragraf", r.m_sParagraf);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_podpoloz", r.m_sPodpoloz);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_polozka", r.m_sPolozka);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_ucelzdroj", r.m_sUcelZdroj);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_zazpoloz", r.m_sZazPoloz);
        CDaoVazbaRadku::TextDoSirky(p, "rozp_akce", r.m_sAkce);
    }
};

const auto& rozpocetFirmy()
{
    return TabulkaRadku<CAoROPOParam, VazbaRozpoctuFirmy, "FIRMA">();
}

// A new firm: its name, register, version and workplace; its budget texts and the text of the
// reports empty.
struct NovaFirma
{
    QString firnazev;
    QString zap_obchrej;
    qint32 verze = 0;
    quint16 cislo_prac = 0;
};

struct VazbaNoveFirmy
{
    template <class P, class R> void operator()(P& p, R& f) const
    {
        p("firnazev", f.firnazev);
        p("verze", f.verze);
        CDaoVazbaRadku::CisloKratke(p, "cislo_prac", f.cislo_prac);
        for (const char* prazdny :
             {"rozp_kapitola", "rozp_kompetent", "rozp_paragraf", "rozp_podpoloz", "rozp_polozka",
              "rozp_ucelzdroj", "rozp_zazpoloz", "rozp_akce", "sest_textoou"})
            p(prazdny, QString());
        p("zap_obchrej", f.zap_obchrej);
    }
};

// A new user's row; the rights of new and deleted rows start at none.
struct VazbaNovehoUzivatele
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("uzivjmeno", u.jmeno);
        p("uzivfunkce", u.funkce);
        p("uzivemail", u.email);
        p("uzivsidlo", u.sidlo);
        p("heslo", u.heslo);
        p("uplne_jmeno", u.uplneJmeno);
        p("prijmeni", u.prijmeni);
        p("pjmeno", u.pjmeno);
        p("jazyk", u.jazyk);
        p("telefon", u.telefon);
        p("tel_linka", u.telLinka);
        p("sestavy_id", u.sestavyId);
        p("poznamka", u.poznamka);
        p("uzivcertp", u.certp);
        p("uziv_param_info", u.paramInfo);
        p("uzivfunkce_omez", u.funkceOmez);
        p("uzivfunkce_edit", u.funkceEdit);
        p("uzivfuncfg_omez", u.funcfgOmez);
        p("uzivfuncfg_edit", u.funcfgEdit);
        for (const char* zadna :
             {"uzivfunkce_new", "uzivfunkce_del", "uzivfuncfg_new", "uzivfuncfg_del"})
            p(zadna, qint32(0));
    }
};

} // namespace

qint32 CDaoZulpasDataPrihlaseni::InsertFirma(const QString& nazev, const QString& rejstrik,
                                             qint32 verze, quint16 cisloPrac)
{
    CDaoScopeGuard scope(GetTransScope());
    const qint32 id = InsertSIdNeboUkaz<"FIRMA", "ffirma_id", VazbaNoveFirmy>(
        *this, {}, NovaFirma{nazev, rejstrik, verze, cisloPrac});
    if (id != 0)
        scope.Commit();
    return id;
}

bool CDaoZulpasDataPrihlaseni::ReadFirmaStav(qint32 firma, QString& nazev, QString& rejstrik,
                                             qint32& verze, quint16& cisloPrac)
{
    try {
        CDaoFirma rs(&GetDatabase());
        OpenFirma(rs, firma);
        if (rs.IsEOF())
            return false;
        nazev = rs.m_firnazev;
        rejstrik = rs.m_zap_obchrej;
        verze = rs.m_verze;
        cisloPrac = quint16(rs.m_cislo_prac);
        return true;
    } catch (const CDaoException&) {
        return false;
    }
}

qint32 CDaoZulpasDataPrihlaseni::GetVerzeFirmy(qint32 firma)
{
    CDaoFirmaStav rs(&GetDatabase());
    qint32 verze = 0;
    nacistPrvniRadek(rs, CDaoRowValues().Long(QStringLiteral("[ffirma_id]"), firma),
                     [&] { verze = rs.m_verze; });
    return verze;
}

void CDaoZulpasDataPrihlaseni::SetVerzeFirmy(qint32 firma, qint32 verze)
{
    CDaoScopeGuard scope(GetTransScope());
    UpdateSloupce<"FIRMA", "verze">(*this, {firma}, verze);
    scope.Commit();
}

qint32 CDaoZulpasDataPrihlaseni::ReadDatabaseVersion()
{
    try {
        CDaoStavDatabaze rs(&GetDatabase());
        ClearFilter(rs);
        rs.Open();
        // A data set without its version row is version 0 (too old), not one that fails.
        return rs.IsEOF() ? 0 : rs.m_verze;
    } catch (const CDaoException&) {
        return -1;
    }
}

void CDaoZulpasDataPrihlaseni::WriteDatabaseVersion(int verze)
{
    CDaoScopeGuard scope(GetTransScope());
    CDaoStavDatabaze table(nullptr);
    // The table holds one row: every row is set, on purpose, hence a condition true for all.
    CDaoRowMapper(*this).Update(table,
                                CDaoRowFilter().Condition(CDaoSqlText(QStringLiteral("1=1"))),
                                CDaoRowValues().Long(QStringLiteral("verze"), verze));
    scope.Commit();
}

void CDaoZulpasDataPrihlaseni::PripravitTextyJazyka(qint32 firma, quint8 jazyk,
                                                    const std::function<bool(int)>& zeptat)
{
    if (jazyk == 1)
        return;
    const bool zadne = CountPopisSlozkaTJazyk(firma, jazyk) <= 0;
    if (zadne || (zeptat && zeptat(kLoginOtazkaJazyk)))
        FillPopisSlozkaJazyky(firma, jazyk);
}

qint32 CDaoZulpasDataPrihlaseni::InsertUzivatel(const NovyUzivatel& u)
{
    PripravitTextyJazyka(u.firma, u.jazyk, u.zeptat);
    CDaoScopeGuard scope(GetTransScope());
    const qint32 id =
        InsertSIdNeboUkaz<"UZIVATEL", "uuzivatel_id", VazbaNovehoUzivatele>(*this, {u.firma}, u);
    if (id == 0)
        return 0;
    try {
        for (const qint16 druh : kLoginSemaforDruhy)
            InsertSemafor(u.firma, id, druh, u.serial);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, QStringLiteral("[STAV_SEMAFOR]"));
        return 0;
    }
    // A user made after the firm gets the firm's reports, which his rights then show him.
    if (!u.bezSestav)
        RegisterSestavyUzivatele(u.firma, id);
    scope.Commit();
    return id;
}

qint32 CDaoZulpasDataPrihlaseni::FindUzivatelLogin(qint32 firma, const QString& jmeno,
                                                   QString& heslo, quint8* prava)
{
    if (jmeno.isEmpty())
        return 0;
    CDaoUzivStart rs(&GetDatabase());
    qint32 id = 0;
    nacistPrvniRadek(
        rs, CDaoRowValues().Long(kFirma, firma).Text(QStringLiteral("[uzivjmeno]"), jmeno), [&] {
            id = rs.m_uuzivatel_id;
            heslo = rs.m_heslo;
            if (prava)
                *prava = rs.m_uzivfunkce;
        });
    return id;
}

QString CDaoZulpasDataPrihlaseni::GetUzivatelHeslo(qint32 firma, qint32 uzivatel, QString* jmeno)
{
    CDaoUzivStart rs(&GetDatabase());
    QString heslo;
    nacistPrvniRadek(rs, loginUzivatelKlic(firma, uzivatel), [&] {
        heslo = rs.m_heslo;
        if (jmeno)
            *jmeno = rs.m_uzivjmeno;
    });
    return heslo;
}

void CDaoZulpasDataPrihlaseni::SetUzivatelHeslo(qint32 firma, qint32 uzivatel, const QString& heslo)
{
    CDaoScopeGuard scope(GetTransScope());
    UpdateSloupcu<"UZIVATEL", "heslo">(*this, {firma, uzivatel}, CDaoTextDoSirky{heslo});
    scope.Commit();
}

void CDaoZulpasDataPrihlaseni::LoadUzivatelIds(qint32 firma, std::vector<qint32>& ids)
{
    CDaoUzivStart rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {},
                [&] { ids.push_back(rs.m_uuzivatel_id); });
}

void CDaoZulpasDataPrihlaseni::SaveUzivatelPrava(qint32 firma, qint32 uzivatel, quint8 funkce,
                                                 qint32 funkceOmez, qint32 funkceEdit,
                                                 qint32 funcfgOmez, qint32 funcfgEdit)
{
    CDaoScopeGuard scope(GetTransScope());
    UpdateSloupcu<"UZIVATEL", "uzivfunkce", "uzivfunkce_omez", "uzivfunkce_edit", "uzivfuncfg_omez",
                  "uzivfuncfg_edit">(*this, {firma, uzivatel}, funkce, funkceOmez, funkceEdit,
                                     funcfgOmez, funcfgEdit);
    scope.Commit();
    // The run's user who sets his own rights works with them from now on.
    if (firma == m_prihlasenaFirma)
        SetPrihlasenaPrava(uzivatel, funkce);
}

void CDaoZulpasDataPrihlaseni::DeleteUzivatel(qint32 firma, qint32 uzivatel)
{
    CDaoScopeGuard scope(GetTransScope());
    CDaoRowMapper mapper(*this);
    DeletePodleKlice<"SESTAVY_ULST">(*this, {firma, uzivatel});
    DeletePodleKlice<"SESTAVY_UDATA">(*this, {firma, uzivatel});
    deleteUzivatelSestavy(*this, firma, uzivatel);
    for (const qint16 druh : kLoginSemaforDruhy)
        DeleteSemafor(firma, uzivatel, druh);
    CDaoUtvar utvary(nullptr);
    for (const char* sloupec : {"personal_id", "prohlizet_id", "omezproh_id"}) {
        const QString nazev = QString::fromLatin1(sloupec);
        mapper.Update(utvary, CDaoRowValues().Long(kFirma, firma).Long(nazev, uzivatel),
                      CDaoRowValues().LongOrNull(nazev, 0));
    }
    DeletePodleKlice<"UZIVATEL">(*this, {firma, uzivatel});
    scope.Commit();
}

qint32 CDaoZulpasDataPrihlaseni::FindUzivatelIdByName(qint32 firma, QString& jmeno)
{
    CDaoUzivStart rs(&GetDatabase());
    qint32 prvni = 0, nalezeny = 0;
    QString prvniJmeno;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
        if ((rs.m_uzivfunkce & kLoginPravoUtvary) == 0)
            return;
        if (prvni == 0) {
            prvni = rs.m_uuzivatel_id;
            prvniJmeno = rs.m_uzivjmeno;
        }
        if (nalezeny == 0 && !jmeno.isEmpty() && rs.m_uzivjmeno == jmeno)
            nalezeny = rs.m_uuzivatel_id;
    });
    if (nalezeny != 0)
        return nalezeny;
    if (prvni != 0)
        jmeno = prvniJmeno;
    return prvni;
}

qint32 CDaoZulpasDataPrihlaseni::CountUzivateleRights(qint32 firma, quint8 bity)
{
    CDaoUzivStart rs(&GetDatabase());
    qint32 pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
        if ((rs.m_uzivfunkce & bity) != 0)
            ++pocet;
    });
    return pocet;
}

void CDaoZulpasDataPrihlaseni::SetVedouciRights(qint32 firma, quint8 bity)
{
    std::vector<std::pair<qint32, quint8>> vedouci;
    {
        CDaoUzivStart rs(&GetDatabase());
        nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
            if ((rs.m_uzivfunkce & kLoginPravoVedouci) != 0)
                vedouci.emplace_back(rs.m_uuzivatel_id, rs.m_uzivfunkce);
        });
    }
    CDaoScopeGuard scope(GetTransScope());
    for (const auto& [id, funkce] : vedouci)
        UpdateSloupce<"UZIVATEL", "uzivfunkce">(*this, {firma, id}, quint8(funkce | bity));
    scope.Commit();
}

void CDaoZulpasDataPrihlaseni::SetOmezeniUtvar(quint8 funkce, qint32 uzivatel)
{
    const bool obracene = (funkce & kLoginPravoObracene) != 0;
    qint32 omezeni = 0;
    if ((funkce & kLoginPravoVedouci) == 0) {
        if ((funkce & kLoginPravoUtvary) != 0 && !obracene)
            omezeni = uzivatel;
        else if (obracene && (funkce & (kLoginPravoPersonal | kLoginPravoProhlizeni |
                                        kLoginPravoReferent | kLoginPravoOmezene)) != 0)
            omezeni = uzivatel;
    }
    m_omezeniUtvar = omezeni;
    m_omezeniFunkce = funkce;
}

int CDaoZulpasDataPrihlaseni::CompactDatabase(qint32 kind, const QString& path)
{
    if (kind != 1)
        return 0;
    // The copy's name: the path with its last three characters replaced by "tmp".
    const QString kopie = path.left(path.size() - 3) + QStringLiteral("tmp");
    QFile::remove(kopie);
    const QString spojeni = QStringLiteral("compact-") + QUuid::createUuid().toString();
    bool hotovo = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
        db.setDatabaseName(path);
        if (OpenSqliteDefensive(db)) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("VACUUM INTO ?"));
            query.addBindValue(kopie);
            hotovo = query.exec();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(spojeni);
    // Engine errors are passed over: the database stays as it was.
    if (!hotovo) {
        QFile::remove(kopie);
        return 0;
    }
    // The original steps aside until the copy has its name, so that a failed rename leaves
    // the data set where it was and never without a database file.
    const QString stranou = path + QStringLiteral(".old");
    QFile::remove(stranou);
    if (!QFile::rename(path, stranou)) {
        QFile::remove(kopie);
        return 6099;
    }
    if (!QFile::rename(kopie, path)) {
        QFile::rename(stranou, path);
        QFile::remove(kopie);
        return 6100;
    }
    QFile::remove(stranou);
    return 0;
}

void CDaoZulpasDataPrihlaseni::SaveFirma(qint32 firma, const QString& nazev,
                                         const QString& rejstrik, quint16 cisloPrac)
{
    CDaoScopeGuard scope(GetTransScope());
    UpdateSloupcu<"FIRMA", "firnazev", "zap_obchrej", "cislo_prac">(
        *this, {firma}, CDaoTextDoSirky{nazev}, CDaoTextDoSirky{rejstrik}, qint16(cisloPrac));
    scope.Commit();
}

int CDaoZulpasDataPrihlaseni::LoadFirmaRozpocet(qint32 firma, CAoROPOParam& rozpocet)
{
    try {
        CDaoFirma rs(&GetDatabase());
        OpenFirma(rs, firma);
        if (rs.IsEOF())
            return 0;
        rozpocetFirmy().Nacti(rs, rozpocet);
        return 1;
    } catch (const CDaoException&) {
        return 0;
    }
}

void CDaoZulpasDataPrihlaseni::SaveFirmaRozpocet(qint32 firma, const CAoROPOParam& r)
{
    CDaoScopeGuard scope(GetTransScope());
    rozpocetFirmy().Update(*this, {firma}, r);
    scope.Commit();
}

int CDaoZulpasDataPrihlaseni::LoadROPOParam(CAoROPOParam& rozpocet)
{
    return LoadFirmaRozpocet(aktualniFirma(), rozpocet);
}

void CDaoZulpasDataPrihlaseni::LoadSestTextFirmy(qint32 firma, QString& text)
{
    try {
        CDaoFirma rs(&GetDatabase());
        OpenFirma(rs, firma);
        if (!rs.IsEOF())
            text = rs.m_sest_textoou;
    } catch (const CDaoException&) {
        // The text stays as it was.
    }
}

int CDaoZulpasDataPrihlaseni::FillComboUzivatelFunkce(CItemSink* combo, qint32 firma, quint8 maska,
                                                      quint8 hodnota)
{
    CDaoUzivStart rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
        if ((rs.m_uzivfunkce & maska) == hodnota) {
            AddComboItemTextLong(combo, rs.m_uzivjmeno, rs.m_uuzivatel_id);
            ++pocet;
        }
    });
    return pocet;
}

int CDaoZulpasDataPrihlaseni::FillComboUzivatelUtvaru(CItemSink* combo, qint32 firma)
{
    const bool iVedouci = CountUzivateleRights(firma, kLoginPravoUtvary) < 2;
    CDaoUzivStart rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
        const bool utvary = (rs.m_uzivfunkce & kLoginPravoUtvary) != 0;
        const bool vedouci = (rs.m_uzivfunkce & kLoginPravoVedouci) != 0;
        if (utvary || (iVedouci && vedouci)) {
            AddComboItemTextLong(combo, rs.m_uzivjmeno, rs.m_uuzivatel_id);
            ++pocet;
        }
    });
    return pocet;
}

void CDaoZulpasDataPrihlaseni::LoadSestavaUzivatele(quint16 kodLst, std::map<qint32, QString>& maji,
                                                    std::map<qint32, QString>& nemaji)
{
    const qint32 firma = aktualniFirma();
    const qint32 prihlaseny = aktualniUzivatel();
    try {
        std::map<qint32, QString> uzivatele;
        {
            CDaoUzivStart rs(&GetDatabase());
            CDaoRowMapper(*this).Load(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
                if (rs.m_uuzivatel_id != prihlaseny)
                    uzivatele.emplace(rs.m_uuzivatel_id, rs.m_uzivjmeno);
            });
        }
        std::set<qint32> sNastavenim;
        {
            CDaoSestavyULst rs(&GetDatabase());
            CDaoRowMapper(*this).Load(rs,
                                      CDaoRowValues()
                                          .Long(kFirma, firma)
                                          .Short(QStringLiteral("[kod_lst]"), qint16(kodLst)),
                                      {}, [&] { sNastavenim.insert(rs.m_uzivatel_id); });
        }
        for (const auto& [id, jmeno] : uzivatele)
            (sNastavenim.count(id) ? maji : nemaji).emplace(id, jmeno);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, QStringLiteral("[SESTAVY_ULST]"));
    }
}

void CDaoZulpasDataPrihlaseni::SaveSestavaUzivatele(quint16 kodLst, quint8 trideni,
                                                    const std::vector<qint32>& pridani,
                                                    const std::vector<qint32>& odebrani)
{
    const qint32 firma = aktualniFirma();
    const auto uzivatelKlic = [&](qint32 uzivatel) {
        return CDaoRowValues().Long(kFirma, firma).Long(kLoginUzivatel, uzivatel);
    };
    for (const qint32 uzivatel : pridani) {
        try {
            CDaoScopeGuard scope(GetTransScope());
            const QVariantList klic{firma, uzivatel};
            const qint16 kod = qint16(kodLst);
            InsertSloupcu<"SESTAVY_UDATA", "kod_data", "rok", "mesic_od", "mesic_do">(
                *this, klic, kod, qint16(0), qint16(0), qint16(0));
            InsertSloupcu<"SESTAVY_ULST", "kod_lst", "tisknout", "tridit", "papir", "pg_margins",
                          "filtr_zobr", "exp_cesta", "lst_param", "txt_param", "msg_param">(
                *this, klic, kod, qint32(1), trideni, quint8(1), qint32(0), quint8(0), QString(),
                QString(), QString(), QString());
            scope.Commit();
        } catch (const CDaoException& exception) {
            ReportDaoError(exception, nullptr, nullptr, 0, QStringLiteral("[SESTAVY_ULST]"));
        }
    }
    for (const qint32 uzivatel : odebrani) {
        try {
            CDaoScopeGuard scope(GetTransScope());
            const int kod = qint16(kodLst);
            DeletePodleKlice<"SESTAVY_UDATA">(*this, {firma, uzivatel, kod});
            CDaoRowMapper(*this).Delete(
                CDaoSestTabulka<VazbaUzivSest>(nullptr),
                uzivatelKlic(uzivatel).Short(QStringLiteral("kod_lst"), qint16(kodLst)));
            DeletePodleKlice<"SESTAVY_ULST">(*this, {firma, uzivatel, kod});
            scope.Commit();
        } catch (const CDaoException& exception) {
            ReportDaoError(exception, nullptr, nullptr, 0, QStringLiteral("[SESTAVY_ULST]"));
        }
    }
}

bool CDaoZulpasDataPrihlaseni::ChangeDatabaseHeslo(const QString& stare, const QString& nove)
{
    CDaoScopeGuard scope(GetTransScope());
    bool shoda = false;
    {
        CDaoStavDatabaze rs(&GetDatabase());
        ClearFilter(rs);
        rs.Open();
        shoda = !rs.IsEOF() && rs.m_heslo == stare;
    }
    if (!shoda)
        return false;
    // The compare is part of the statement too, so that a change made meanwhile by another
    // run is not overwritten.
    CDaoStavDatabaze table(nullptr);
    CDaoRowFilter kde;
    if (stare.isEmpty())
        kde.Condition(CDaoSqlText(QStringLiteral("([heslo] IS NULL OR [heslo]='')")));
    else
        kde.Equal(CDaoRowValues().Text(QStringLiteral("heslo"), stare));
    CDaoRowMapper(*this).Update(table, kde, CDaoRowValues().Text(QStringLiteral("heslo"), nove));
    scope.Commit();
    return true;
}
