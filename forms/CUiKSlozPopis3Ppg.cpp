/*
 * Builds the "Rozpočtové kategorie" page from one table, kRozpocetPole, which drives the layout,
 * the bindings and the size of the range that is enabled or disabled. The private constructor
 * creates the edits, the public ones fill the CBoKSlozPopis3Wiz in m_mapa, and RegisterControls
 * then walks the same table to connect them. A field added to the table therefore gets its edit
 * and its rule together.
 */
#include "forms/CUiKSlozPopis3Ppg.h"

#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <iterator>

namespace {

// One edit of the page: its id, label, length, and the text of the definition it shows.
struct RozpocetPole
{
    int id;
    // Plain UTF-16 text, turned into a QString only when the label is created.
    const char16_t* popisek;
    // Used twice, for the edit itself and for its rule, so the two limits cannot drift apart.
    int delka;
    // Names a member, not an object; RegisterControls applies it to the controller's m_texty to
    // get the address of the actual string.
    QString CAoROPOParam::*text;
};

// In window order: the left column, then the right one.
const RozpocetPole kRozpocetPole[] = {
    {CBoKSlozPopis3Wiz::kIdKapitola, u"[KAP] Kapitola:", 3, &CAoROPOParam::m_sKapitola},
    {CBoKSlozPopis3Wiz::kIdParagraf, u"[ODPA] Paragraf:", 4, &CAoROPOParam::m_sParagraf},
    {CBoKSlozPopis3Wiz::kIdPolozka, u"[POL] Položka:", 4, &CAoROPOParam::m_sPolozka},
    {CBoKSlozPopis3Wiz::kIdPodpolozka, u"[PPO] Podpoložka:", 3, &CAoROPOParam::m_sPodpoloz},
    {CBoKSlozPopis3Wiz::kIdZaznPolozka, u"[ZP] Zázn.položka:", 3, &CAoROPOParam::m_sZazPoloz},
    {CBoKSlozPopis3Wiz::kIdUcelZdroj, u"[UCL] Účelový zdroj:", 6, &CAoROPOParam::m_sUcelZdroj},
    {CBoKSlozPopis3Wiz::kIdKompetent, u"[ORJ] Kompetent:", 4, &CAoROPOParam::m_sKompetent},
    {CBoKSlozPopis3Wiz::kIdAkce, u"[ORG] Akce:", 12, &CAoROPOParam::m_sAkce},
};
// Taken from the table, now 8, so the loop and the range in UpdateControls follow when an entry is
// added.
constexpr int kPocetRozpocetPoli = int(std::size(kRozpocetPole));

} // namespace

CUiKSlozPopis3Ppg::CUiKSlozPopis3Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using namespace slozpopis;
    setWindowTitle(QStringLiteral("Rozpočtové kategorie"));
    auto* sloupec = new QVBoxLayout(this);
    auto* ramec = new QGroupBox(QStringLiteral("Nastavení údajů"), this);
    auto* mrizka = new QGridLayout(ramec);
    for (int i = 0; i < kPocetRozpocetPoli; ++i) {
        // The reference points into the static table, not to a loop copy, so the lambda below can
        // capture it safely.
        const RozpocetPole& pole = kRozpocetPole[i];
        // Four rows per column pair: entry 5, "[UCL] Účelový zdroj:", lands in row 1 starting at
        // column 2. More than eight entries would put a second field into an occupied cell.
        Radek(mrizka, i % 4, i < 4 ? 0 : 2, ramec, QString::fromUtf16(pole.popisek),
              [ramec, &pole] { return Pole(ramec, pole.id, pole.delka); });
    }
    sloupec->addWidget(ramec);
    sloupec->addStretch();
    sloupec->addWidget(CelaSkupina(this));
}

CUiKSlozPopis3Ppg::CUiKSlozPopis3Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                                     quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext, bool skupina)
    : CUiKSlozPopis3Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitNew(obdobi, trida, podskupina, skupina);
}

CUiKSlozPopis3Ppg::CUiKSlozPopis3Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                                     const CAoPopisSlozka& definice,
                                     QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis3Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
}

void CUiKSlozPopis3Ppg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    CBoKSlozPopis3Wiz& d = m_mapa.GetData();
    // The rule stores the address of a string inside the controller, so m_texty has to stay in
    // place while the map is in use.
    for (const RozpocetPole& pole : kRozpocetPole)
        m_mapa.AddRule(pole.id, 1, &(d.m_texty.*pole.text), nullptr, false, 0, 0, pole.delka);
    m_mapa.AddRule(CBoKSlozPopis3Wiz::kIdCelaSkupina, 80, &d.m_celaSkupina,
                   &CBoKSlozPopis3Wiz::OnCelaSkupina);
}

void CUiKSlozPopis3Ppg::UpdateControls()
{
    const CBoKSlozPopis3Wiz& d = m_mapa.GetData();
    m_mapa.SetLocked(CBoKSlozPopis3Wiz::kIdCelaSkupina, !d.IsSkupinovyRezim());
    // The range starts at kIdKapitola, the first table entry, and takes as many controls as the
    // table has. Putting another entry first means changing the start here too.
    if (d.IsSkupinovyRezim())
        m_mapa.SetDisabledRange(GetOkno(), CBoKSlozPopis3Wiz::kIdKapitola, kPocetRozpocetPoli,
                                !d.IsCelaSkupina());
}
