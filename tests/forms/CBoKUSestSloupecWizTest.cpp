// The two column controllers without a window: their rules over controls held in memory, the
// choice lists that follow group, type and value, the checks before the column is taken, and
// the control states the column's values decide.

#include "SloupecFixture.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "forms/CBoKUSestSloupecEWiz.h"
#include "forms/CBoKUSestSloupecZWiz.h"
#include "support/KontextTestu.h"

#include <QList>
#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using Z = CBoKUSestSloupecZWiz;
using E = CBoKUSestSloupecEWiz;
using Data = CAoUSestSloupecData;

constexpr int kZIds[] = {
    Z::kIdNadpis,          Z::kIdPoradi,        Z::kIdSkupina,          Z::kIdTyp,
    Z::kIdHodnota,         Z::kIdUpresnit,      Z::kIdUpresneni,        Z::kIdUzivNavesti,
    Z::kIdFormat,          Z::kIdMesic,         Z::kIdOpravy,           Z::kIdHodnoty,
    Z::kIdSirka,           Z::kIdZarovnani,     Z::kIdNeukladatSloupec, Z::kIdTriditRadky,
    Z::kIdVytvoritSkupinu, Z::kIdStranaSkupiny, Z::kIdSoucet,           Z::kIdDelitMesici,
    Z::kIdNeukladat,       Z::kIdUkladatJen,    Z::kIdNezobrazovat,     Z::kIdZobrazitJen,
    Z::kIdTestovany,       Z::kIdPodminka};
constexpr int kEIds[] = {E::kIdNadpis,   E::kIdPoradi,      E::kIdDelka,    E::kIdPevnaDelka,
                         E::kIdUvozovky, E::kIdZarovnavani, E::kIdTextPred, E::kIdCrlf,
                         E::kIdAtribut,  E::kIdUzel,        E::kIdXmlText,  E::kIdBunka};

// One page's controller over its controls in memory, loaded as the window loads its page. As
// in the sheet, the controller is made before the buffer is prepared (making it resets the
// buffer), and the page is loaded after.
template <class W, std::size_t N> class Stranka
{
public:
    Stranka(Data& data, const int (&ids)[N], const CBoFormKontext& kontext)
        : m_kontext(kontext), mapa(SKontextem(okno, m_kontext), &data, 0, {})
    {
        for (const int id : ids)
            okno.AddPrvek(id);
        W::RegisterRules(mapa);
        kontroler().SetControlIdsStranky();
    }

    W& kontroler() { return mapa.GetData(); }
    void nacist()
    {
        kontroler().AfterLoad();
        kontroler().UpdateStavy(mapa);
        mapa.PrepareControls();
        kontroler().UpdateStavy(mapa);
        mapa.ExchangeAll(false);
    }
    CAoKontrolaPrvek& prvek(int id) { return *okno.FindPrvek(id); }
    QStringList polozky(int id) { return prvek(id).m_polozky; }
    QList<qint32> data(int id) { return prvek(id).m_data; }
    // The list item with the data chosen, the change exchanged and the page loaded again.
    int vybrat(int id, qint32 hodnota)
    {
        CAoKontrolaPrvek& p = prvek(id);
        p.m_nIndex = qint32(p.m_data.indexOf(hodnota));
        EXPECT_GE(p.m_nIndex, 0) << id << " " << hodnota;
        p.m_text = p.m_nIndex >= 0 ? p.m_polozky[p.m_nIndex] : QString();
        return vymenit(id);
    }
    int psat(int id, const QString& text)
    {
        prvek(id).m_text = text;
        return vymenit(id);
    }
    int zaskrtnout(int id, bool zapnuto)
    {
        prvek(id).m_nIndex = zapnuto ? 1 : 0;
        return vymenit(id);
    }
    quint32 stav(int id) const { return mapa.GetRuleState(id); }
    bool skryty(int id) const { return (stav(id) & kStavLocked) == kStavLocked; }
    bool zakazany(int id) const { return (stav(id) & kStavDisabled) != 0; }
    bool povinny(int id) const { return mapa.FindRule(id)->required; }

    CBoFormKontext m_kontext;
    CAoKontrolaOkno okno;
    typename W::Mapa mapa;

private:
    int vymenit(int id)
    {
        const int kod = mapa.ExchangeRule(id, true);
        nacist();
        return kod;
    }
};

using StrankaZ = Stranka<Z, std::size(kZIds)>;
using StrankaE = Stranka<E, std::size(kEIds)>;

} // namespace

// Choosing a group empties the value choice and offers "Všechny" and the group's types; with
// "Všechny" the value list holds the whole group and the format list stays empty until a
// value is chosen, whose type the type choice then takes and whose formats are offered.
// Another type empties the value again and narrows the list to that type.
TEST_F(SloupecTest, TheValueChoiceFollowsGroupTypeAndValue)
{
    auto v = sloupce({"A", "B"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 3, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    // Nothing but the groups before a group is chosen; "Firma" (mask 1) first.
    EXPECT_EQ(s.data(Z::kIdSkupina).front(), 1);
    EXPECT_EQ(s.polozky(Z::kIdSkupina).front(), "Firma");
    EXPECT_TRUE(s.polozky(Z::kIdTyp).isEmpty());
    EXPECT_TRUE(s.polozky(Z::kIdHodnota).isEmpty());
    EXPECT_TRUE(s.zakazany(Z::kIdHodnota));

    EXPECT_EQ(s.vybrat(Z::kIdSkupina, 1), 0);
    // "Firma" holds texts, whole numbers, minutes and dates.
    EXPECT_EQ(s.polozky(Z::kIdTyp),
              QStringList({"Všechny", "Text", "Číslo celé", "Minuty", "Datum"}));
    EXPECT_EQ(s.data(Z::kIdTyp), QList<qint32>({0, 1, 2, 7, 9}));
    EXPECT_EQ(d.m_typ, 0);
    const QList<qint32> skupina = s.data(Z::kIdHodnota);
    EXPECT_TRUE(skupina.contains(kCisloRadku));
    EXPECT_TRUE(skupina.contains(12001));  // a text of "Firma"
    EXPECT_FALSE(skupina.contains(12004)); // a text of "Pracovník"
    EXPECT_TRUE(s.polozky(Z::kIdFormat).isEmpty());
    EXPECT_FALSE(s.zakazany(Z::kIdHodnota));
    EXPECT_TRUE(s.zakazany(Z::kIdFormat));

    EXPECT_EQ(s.vybrat(Z::kIdHodnota, kCisloRadku), 0);
    EXPECT_EQ(d.m_typ, 2);
    EXPECT_EQ(s.prvek(Z::kIdTyp).m_nIndex, 2);
    // The formats of whole numbers, in the catalogue's order; thirteen, so none is chosen.
    EXPECT_EQ(s.data(Z::kIdFormat),
              QList<qint32>({2, 9, 10, 32, 41, 29, 4, 5, 12, 55, 31, 11, 48}));
    EXPECT_EQ(d.m_format, 0);
    // The empty heading takes the value's text; the list keeps whole numbers only.
    EXPECT_EQ(d.m_nadpis, "Číslo řádku");
    EXPECT_FALSE(s.data(Z::kIdHodnota).contains(12001));
    EXPECT_TRUE(s.data(Z::kIdHodnota).contains(12179));

    EXPECT_EQ(s.vybrat(Z::kIdFormat, 9), 0);
    EXPECT_EQ(s.vybrat(Z::kIdTyp, 7), 0);
    EXPECT_EQ(d.m_navestiId, 0);
    EXPECT_EQ(d.m_format, 0);
    EXPECT_TRUE(s.data(Z::kIdHodnota).contains(12172));
    EXPECT_FALSE(s.data(Z::kIdHodnota).contains(kCisloRadku));
    // Without a value the time choices are hidden.
    EXPECT_TRUE(s.skryty(Z::kIdMesic));
}

// An XML element is formatted one way only, so its format is chosen at once; the group of
// XML file elements leaves nothing of the report layout usable and hides the time choices and
// the condition value.
TEST_F(SloupecTest, TheXmlGroupChoosesItsOnlyFormatAndDropsTheReportLayout)
{
    auto v = sloupce({"A"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    s.vybrat(Z::kIdSkupina, Z::kSkupinaXml);
    s.vybrat(Z::kIdHodnota, 14005);
    EXPECT_EQ(s.data(Z::kIdFormat), QList<qint32>({49}));
    EXPECT_EQ(d.m_format, 49);
    for (const int id :
         {Z::kIdSirka, Z::kIdZarovnani, Z::kIdNeukladatSloupec, Z::kIdTriditRadky, Z::kIdSoucet,
          Z::kIdVytvoritSkupinu, Z::kIdDelitMesici, Z::kIdStranaSkupiny, Z::kIdNeukladat,
          Z::kIdUkladatJen, Z::kIdNezobrazovat, Z::kIdZobrazitJen})
        EXPECT_TRUE(s.zakazany(id)) << id;
    for (const int id : {Z::kIdPodminka, Z::kIdMesic, Z::kIdOpravy, Z::kIdHodnoty})
        EXPECT_TRUE(s.skryty(id)) << id;
}

// The text constant keeps the refinement text and drops the text before the value; its edit
// becomes usable and required and the conditions unusable, and an empty constant is refused.
// Another value drops the refinement text, and the component code stays only for a value
// that needs one.
TEST_F(SloupecTest, TheTextConstantAndTheRefinementFollowTheValue)
{
    auto v = sloupce({"A"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    s.vybrat(Z::kIdSkupina, 1);
    EXPECT_TRUE(s.zakazany(Z::kIdUpresneni));
    d.m_nadpis = QStringLiteral("Dodavatel");
    d.m_textPred = QStringLiteral("Před");
    d.m_upresneni = QStringLiteral("Pila a.s.");
    s.vybrat(Z::kIdHodnota, Data::kTextovaKonstanta);
    EXPECT_TRUE(d.m_textPred.isEmpty());
    EXPECT_EQ(d.m_upresneni, "Pila a.s.");
    EXPECT_FALSE(s.zakazany(Z::kIdUpresneni));
    EXPECT_TRUE(s.povinny(Z::kIdUpresneni));
    for (const int id : {Z::kIdNeukladat, Z::kIdUkladatJen, Z::kIdNezobrazovat, Z::kIdZobrazitJen})
        EXPECT_TRUE(s.zakazany(id)) << id;
    EXPECT_TRUE(s.zakazany(Z::kIdUpresnit));
    d.m_upresneni.clear();
    d.m_format = 1;
    EXPECT_EQ(s.kontroler().CheckColumn(), Z::kChybaKonstanta);

    s.vybrat(Z::kIdTyp, 0);
    s.vybrat(Z::kIdHodnota, kCisloRadku);
    d.m_upresneni = QStringLiteral("zbytek");
    d.m_kodDetail = 1100;
    s.vybrat(Z::kIdHodnota, 12179);
    EXPECT_TRUE(d.m_upresneni.isEmpty());
    EXPECT_EQ(d.m_kodDetail, 0);
    EXPECT_FALSE(s.povinny(Z::kIdUpresneni));

    // "Výpočet zadané složky": every value needs a component; a picked one stays when the
    // value changes to another such value, and "Upřesnit ..." is usable.
    s.vybrat(Z::kIdSkupina, 1024);
    s.vybrat(Z::kIdHodnota, kVypocetKc);
    EXPECT_FALSE(s.zakazany(Z::kIdUpresnit));
    s.kontroler().SetSlozka(1100);
    EXPECT_FALSE(d.m_upresneni.isEmpty());
    s.vybrat(Z::kIdHodnota, 12688);
    EXPECT_EQ(d.m_kodDetail, 1100);
    EXPECT_TRUE(d.m_upresneni.isEmpty());
}

// A value applied to a user label shows the label choice in place of the refinement text;
// the firm's labels are offered by name, and choosing one names an empty heading.
TEST_F(SloupecTest, AUserLabelValueOffersTheLabelsAndNamesTheHeading)
{
    auto v = sloupce({"A"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    s.vybrat(Z::kIdSkupina, 2);
    s.vybrat(Z::kIdHodnota, -kVypocetKc);
    EXPECT_FALSE(s.skryty(Z::kIdUzivNavesti));
    EXPECT_TRUE(s.skryty(Z::kIdUpresneni));
    EXPECT_TRUE(s.zakazany(Z::kIdUpresnit));
    EXPECT_EQ(s.polozky(Z::kIdUzivNavesti), QStringList({"Náhrady celkem", "Prémie celkem"}));
    EXPECT_TRUE(d.m_nadpis.isEmpty());
    d.m_format = 9;
    EXPECT_EQ(s.kontroler().CheckColumn(), Z::kChybaNadpis);
    s.vybrat(Z::kIdUzivNavesti, premie);
    EXPECT_EQ(d.m_kodDetail, premie);
    EXPECT_EQ(d.m_nadpis, "Prémie celkem");
    EXPECT_EQ(s.kontroler().CheckColumn(), 0);
    // A heading once given stays.
    s.vybrat(Z::kIdUzivNavesti, nahrady);
    EXPECT_EQ(d.m_nadpis, "Prémie celkem");
}

// The referred column offers every column of the report: editing the third of five columns,
// 1 to 5; a new sixth column, 1 to 6 (itself included).
TEST_F(SloupecTest, TheReferredColumnOffersTheReportsColumns)
{
    auto v = sloupce({"A", "B", "C", "D", "E"});
    Data editace;
    StrankaZ s(editace, kZIds, CBoFormKontext(casovyStav));
    editace.InitFromColumn(&v, 1, 3, 6, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    EXPECT_EQ(s.polozky(Z::kIdTestovany), QStringList({" 1.", " 2.", " 3.", " 4.", " 5."}));
    EXPECT_EQ(s.data(Z::kIdTestovany), QList<qint32>({1, 2, 3, 4, 5}));
    Data novy;
    StrankaZ n(novy, kZIds, CBoFormKontext(casovyStav));
    novy.InitNew(&v, 1, 6, -1, -1, CBoFormKontext(casovyStav));
    n.nacist();
    EXPECT_EQ(n.data(Z::kIdTestovany), QList<qint32>({1, 2, 3, 4, 5, 6}));
}

// The checks of the basic page in their order; an order behind the last possible one is set
// back before its code: a new fourth column given 7 gets 4, a stored column of four given 9
// gets 4.
TEST_F(SloupecTest, TheBasicPageChecksTheColumnInOrder)
{
    auto v = sloupce({"A", "B", "C"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 4, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    Z& w = s.kontroler();
    EXPECT_EQ(w.CheckColumn(), Z::kChybaNadpis);
    d.m_nadpis = QStringLiteral("Nový");
    d.m_poradi = 0;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaPoradi);
    d.m_poradi = 7;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaPoradiNovy);
    EXPECT_EQ(d.m_poradi, 4);
    EXPECT_EQ(w.CheckColumn(), Z::kChybaSkupina);
    d.m_skupina = 1024;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaHodnota);
    d.m_navestiId = kVypocetKc;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaUpresneni);
    d.m_kodDetail = 1100;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaFormat);
    d.m_format = 9;
    EXPECT_EQ(w.Validate(1), 0);
    // Saving commits the buffer into the vector; the second save finds nothing to do.
    EXPECT_EQ(w.Save(1), 0);
    EXPECT_EQ(poradi(v), QStringList({"A:1", "B:2", "C:3", "Nový:4"}));
    EXPECT_EQ(w.Save(1), 0);
    EXPECT_EQ(v.GetSize(), 4u);

    Data ulozeny;
    StrankaZ u(ulozeny, kZIds, CBoFormKontext(casovyStav));
    ulozeny.InitFromColumn(&v, 1, 2, 5, -1, -1, CBoFormKontext(casovyStav));
    u.nacist();
    ulozeny.m_poradi = 9;
    EXPECT_EQ(u.kontroler().CheckColumn(), Z::kChybaPoradiUlozeny);
    EXPECT_EQ(ulozeny.m_poradi, 4);
}

// Sorting off also ends grouping and the page per group; one condition on switches the other
// three off, a display condition shows the referred column and a row condition its text.
TEST_F(SloupecTest, SortingGroupingAndConditionsDependOnEachOther)
{
    auto v = sloupce({"A", "B"});
    Data d;
    StrankaZ s(d, kZIds, CBoFormKontext(casovyStav));
    d.InitFromColumn(&v, 1, 2, 3, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    EXPECT_TRUE(s.zakazany(Z::kIdVytvoritSkupinu));
    s.zaskrtnout(Z::kIdTriditRadky, true);
    EXPECT_FALSE(s.zakazany(Z::kIdVytvoritSkupinu));
    s.zaskrtnout(Z::kIdVytvoritSkupinu, true);
    s.zaskrtnout(Z::kIdStranaSkupiny, true);
    s.zaskrtnout(Z::kIdTriditRadky, false);
    EXPECT_EQ(d.m_skupinaVytvorit, 0);
    EXPECT_EQ(d.m_stranaSkupiny, 0);

    EXPECT_TRUE(s.skryty(Z::kIdPodminka));
    EXPECT_TRUE(s.skryty(Z::kIdTestovany));
    s.zaskrtnout(Z::kIdNeukladat, true);
    EXPECT_TRUE(s.kontroler().IsRadekTextViditelny());
    EXPECT_FALSE(s.skryty(Z::kIdPodminka));
    EXPECT_TRUE(s.skryty(Z::kIdTestovany));
    s.zaskrtnout(Z::kIdNezobrazovat, true);
    EXPECT_EQ(d.m_neukladatRadek, 0);
    EXPECT_EQ(d.m_nezobrazovat, 1);
    EXPECT_FALSE(s.kontroler().IsRadekTextViditelny());
    EXPECT_FALSE(s.skryty(Z::kIdTestovany));
    s.zaskrtnout(Z::kIdZobrazitJen, true);
    EXPECT_EQ(d.m_nezobrazovat, 0);
    EXPECT_EQ(d.m_zobrazitJen, 1);
}

// The export page: the spreadsheet export shows the cell name in place of the XML names;
// fixed length makes the length required and the padding usable, and switching it off sets the
// padding back to "Mezery vpravo"; blanks in names become underscores and an attribute equal to
// the node is refused at once; typing into an empty attribute shows the node choices.
TEST_F(SloupecTest, TheExportPageFollowsTheReportTypeAndTheNames)
{
    auto v = sloupce({"A"});
    Data excel;
    StrankaE x(excel, kEIds, CBoFormKontext(casovyStav));
    excel.InitNew(&v, E::kTypExcel, 2, -1, -1, CBoFormKontext(casovyStav));
    x.nacist();
    EXPECT_TRUE(x.skryty(E::kIdAtribut));
    EXPECT_FALSE(x.skryty(E::kIdBunka));

    Data d;
    StrankaE s(d, kEIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    EXPECT_FALSE(s.skryty(E::kIdAtribut));
    EXPECT_TRUE(s.skryty(E::kIdBunka));
    EXPECT_TRUE(s.skryty(E::kIdUzel));
    EXPECT_TRUE(s.zakazany(E::kIdZarovnavani));
    EXPECT_FALSE(s.povinny(E::kIdDelka));

    s.zaskrtnout(E::kIdPevnaDelka, true);
    EXPECT_TRUE(s.povinny(E::kIdDelka));
    EXPECT_FALSE(s.zakazany(E::kIdZarovnavani));
    EXPECT_EQ(s.polozky(E::kIdZarovnavani),
              QStringList({"Mezery vlevo", "Nuly vlevo", "Mezery vpravo", "Nuly vpravo",
                           "Nezobrazit (0)"}));
    s.vybrat(E::kIdZarovnavani, 2);
    s.zaskrtnout(E::kIdPevnaDelka, false);
    EXPECT_EQ(d.m_zarovnavani, 3);
    EXPECT_TRUE(s.zakazany(E::kIdZarovnavani));

    EXPECT_EQ(s.psat(E::kIdAtribut, QStringLiteral("moje pole")), 0);
    EXPECT_EQ(d.m_atribut, "moje_pole");
    EXPECT_FALSE(s.skryty(E::kIdUzel));
    EXPECT_FALSE(s.skryty(E::kIdXmlText));
    EXPECT_TRUE(s.povinny(E::kIdAtribut));
    EXPECT_EQ(s.psat(E::kIdUzel, QStringLiteral("moje pole")), E::kChybaStejneNazvy);
    EXPECT_EQ(s.psat(E::kIdUzel, QStringLiteral("<>")), 0);
    EXPECT_TRUE(d.m_uzel.isEmpty());
    s.psat(E::kIdUzel, QStringLiteral("sloupce"));
    // Typing the name away hides the node choices and forgets the node.
    s.kontroler().OnAtributText(s.mapa, QString());
    EXPECT_TRUE(d.m_uzel.isEmpty());
    EXPECT_TRUE(s.skryty(E::kIdUzel));
    EXPECT_FALSE(s.povinny(E::kIdAtribut));
    s.kontroler().OnAtributText(s.mapa, QStringLiteral("m"));
    EXPECT_FALSE(s.skryty(E::kIdXmlText));
}

// The export checks after the shared ones: a component for a value that needs one, a length
// for a fixed length, a format, an attribute for the XML structure values and for a named
// node, and a node for a row or element.
TEST_F(SloupecTest, TheExportPageChecksTheXmlStructure)
{
    auto v = sloupce({"A"});
    Data d;
    StrankaE s(d, kEIds, CBoFormKontext(casovyStav));
    d.InitNew(&v, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    E& w = s.kontroler();
    d.m_nadpis = QStringLiteral("Prvek");
    d.m_skupina = 65536;
    d.m_navestiId = E::kXmlElement;
    d.m_pevnaDelka = 1;
    EXPECT_EQ(w.CheckColumn(), E::kChybaDelka);
    d.m_pevnaDelka = 0;
    EXPECT_EQ(w.CheckColumn(), Z::kChybaFormat);
    d.m_format = 49;
    EXPECT_EQ(w.CheckColumn(), E::kChybaAtribut);
    d.m_atribut = QStringLiteral("osoba");
    EXPECT_EQ(w.CheckColumn(), E::kChybaUzel);
    d.m_uzel = QStringLiteral("zamestnanci");
    EXPECT_EQ(w.CheckColumn(), 0);
    // A plain value needs an attribute only when a node is named.
    d.m_skupina = 1;
    d.m_navestiId = kCisloRadku;
    d.m_atribut.clear();
    EXPECT_EQ(w.CheckColumn(), E::kChybaAtribut);
    d.m_uzel.clear();
    EXPECT_EQ(w.CheckColumn(), 0);

    // In the XML group a root element needs no node, a row must name one.
    d.m_skupina = 65536;
    d.m_navestiId = E::kXmlRoot;
    s.nacist();
    EXPECT_TRUE(s.skryty(E::kIdUzel));
    EXPECT_TRUE(s.povinny(E::kIdAtribut));
    EXPECT_TRUE(s.zakazany(E::kIdDelka));
    d.m_navestiId = E::kXmlRow;
    s.nacist();
    EXPECT_FALSE(s.skryty(E::kIdUzel));
    EXPECT_TRUE(s.povinny(E::kIdUzel));
    // There, typing the attribute away keeps the node.
    d.m_uzel = QStringLiteral("radky");
    EXPECT_FALSE(w.OnAtributText(s.mapa, QString()));
    EXPECT_EQ(d.m_uzel, "radky");
    EXPECT_FALSE(s.skryty(E::kIdUzel));
}

// The node choice offers, once each and in ascending order, the names of the root, row and
// element columns and the node names of every column.
TEST_F(SloupecTest, TheNodeChoiceCollectsTheReportsNodes)
{
    CBoVector<CAoUSestSloupec> v;
    const auto pridat = [&v](qint32 navesti, const char* atribut, const char* uzel) {
        v.Add(CAoUSestSloupec(49, 0, 0, navesti, quint8(v.GetSize() + 1), 0, 0, QStringLiteral("N"),
                              {}, 0, 0, 0, QString::fromUtf8(atribut), QString::fromUtf8(uzel)));
    };
    pridat(E::kXmlRoot, "zprava", "");
    pridat(E::kXmlRow, "radek", "zprava");
    pridat(E::kXmlElement, "osoba", "radek");
    pridat(kCisloRadku, "cislo", "osoba");
    pridat(kCisloRadku, "jmeno", "osoba");
    pridat(kCisloRadku, "", "");
    Data d;
    StrankaE s(d, kEIds, CBoFormKontext(casovyStav));
    d.InitFromColumn(&v, 1, 4, 7, -1, -1, CBoFormKontext(casovyStav));
    s.nacist();
    s.kontroler().CollectNodeNames();
    s.nacist();
    EXPECT_EQ(s.polozky(E::kIdUzel), QStringList({"osoba", "radek", "zprava"}));
    EXPECT_EQ(s.prvek(E::kIdUzel).m_text, "osoba");
}
