#include "db/CDaoZuzenaZmena.h"

#include "db/TextWidthRule.h"

#include <QStringList>
#include <utility>

CDaoZuzenaZmena::CDaoZuzenaZmena(CDaoZapisRadku cela, std::vector<qsizetype> hodnotyVRadku,
                                 std::vector<qsizetype> porovnaneVRadku, std::vector<bool> texty)
    : m_cela(std::move(cela)), m_hodnotyVRadku(std::move(hodnotyVRadku)),
      m_porovnaneVRadku(std::move(porovnaneVRadku)), m_texty(std::move(texty))
{
    for (const QString& nazev : m_cela.GetSloupce())
        m_porovnani.push_back(m_cela.GetPorovnane().indexOf(nazev));
}

CDaoZuzenaZmena::Sloupec CDaoZuzenaZmena::sloupec(std::size_t j, const CDaoRadekZapisu& radek,
                                                  const CDaoRadekZapisu& precteno) const
{
    const qsizetype k = m_porovnani[j];
    if (k < 0)
        return kNastavit;
    const CDaoHodnotaZapisu& nova = radek[std::size_t(m_hodnotyVRadku[j])];
    const CDaoHodnotaZapisu& ctena = precteno[std::size_t(m_porovnaneVRadku[std::size_t(k)])];
    // The whole update compares a text or a number read as NULL as the empty value of its
    // column, and writes an empty text and a NULL as NULL. Any value of another kind is set.
    Sloupec vynechany = kNastavit;
    bool prazdna = false;
    if (m_texty[std::size_t(k)]) {
        const QString* cteny = ctena.Text();
        if (!cteny && !ctena.IsNull())
            return kJinak;
        prazdna = !cteny || cteny->isEmpty();
        const QString* text = nova.Text();
        if (nova.IsNull() || (text && text->isEmpty()))
            vynechany = prazdna ? kNull : kNastavit;
        else if (text && !prazdna && *text == *cteny)
            vynechany = kPorovnany;
    } else {
        const qint32* cteno = ctena.Cele();
        if (!cteno && !ctena.IsNull())
            return kJinak;
        prazdna = !cteno || *cteno == 0;
        const qint32* cislo = nova.Cele();
        if (nova.IsNull())
            vynechany = prazdna ? kNull : kNastavit;
        else if (cislo && *cislo == (cteno ? *cteno : 0))
            vynechany = prazdna ? kNula : kPorovnany;
    }
    if (vynechany == kNastavit && prazdna)
        return kNastavitPrazdny;
    return vynechany;
}

std::unique_ptr<const CDaoZapisRadku> CDaoZuzenaZmena::prikaz(const std::string& sloupce) const
{
    const QStringList& nazvy = m_cela.GetSloupce();
    QStringList nastavene;
    QStringList podminky;
    for (std::size_t j = 0; j < sloupce.size(); ++j) {
        const QString& nazev = nazvy[qsizetype(j)];
        if (sloupce[j] == kNastavit || sloupce[j] == kNastavitPrazdny)
            nastavene.append(nazev);
        const qsizetype k = m_porovnani[j];
        if (k < 0)
            continue;
        const QString prazdna =
            m_texty[std::size_t(k)] ? QStringLiteral("''") : QStringLiteral("0");
        const QString porovnani = QStringLiteral("COALESCE(") + nazev + u',' + prazdna + u')';
        switch (sloupce[j]) {
        case kNastavitPrazdny:
            podminky.append(porovnani + u'=' + prazdna);
            break;
        case kNull:
            podminky.append(nazev + QStringLiteral(" IS NULL"));
            break;
        case kNula:
            podminky.append(nazev + QStringLiteral("=0"));
            break;
        default:
            podminky.append(porovnani + QStringLiteral("=?"));
            break;
        }
    }
    // A plain update that binds its values as they come: the caller asks the count, so that a
    // row no narrowed form matches goes on to the whole update.
    return std::make_unique<const CDaoZapisRadku>(CDaoZapisRadku::Druh::Update, m_cela.GetTabulka(),
                                                  nastavene, m_cela.GetKlic(), QStringList(),
                                                  podminky);
}

const CDaoZapisRadku* CDaoZuzenaZmena::Najit(const CDaoRadekZapisu& radek,
                                             const CDaoRadekZapisu& precteno,
                                             const CDaoRadekZapisu& klic,
                                             CDaoRadekZapisu& hodnoty) const
{
    std::string sloupce(m_hodnotyVRadku.size(), kNastavit);
    std::size_t nastavit = 0;
    std::size_t vazanych = 0;
    for (std::size_t j = 0; j < sloupce.size(); ++j) {
        const Sloupec co = sloupec(j, radek, precteno);
        sloupce[j] = co;
        switch (co) {
        case kJinak:
            return nullptr;
        case kNastavit:
            ++nastavit;
            vazanych += m_porovnani[j] < 0 ? 0 : 1;
            break;
        case kNastavitPrazdny:
            ++nastavit;
            break;
        case kPorovnany:
            ++vazanych;
            // The whole update checks the width of every text it sets; one too wide it
            // refuses. An empty text fits every column.
            if (const QString* text = radek[std::size_t(m_hodnotyVRadku[j])].TextJakkoli();
                text &&
                !CheckTextWidth(m_cela.GetTabulka(), m_cela.GetSloupce()[qsizetype(j)], *text)
                     .isEmpty())
                return nullptr;
            break;
        case kNull:
        case kNula:
            break;
        }
    }
    if (nastavit == 0 || nastavit == sloupce.size())
        return nullptr;
    const CDaoZapisRadku* nalezeny = nullptr;
    {
        const std::lock_guard<std::mutex> zamek(m_zamek);
        for (const Tvar& tvar : m_tvary)
            if (tvar.sloupce == sloupce)
                nalezeny = tvar.prikaz.get();
        if (!nalezeny) {
            if (m_tvary.size() >= kNejvic)
                return nullptr;
            m_tvary.push_back(Tvar{sloupce, prikaz(sloupce)});
            nalezeny = m_tvary.back().prikaz.get();
        }
    }
    hodnoty.reserve(hodnoty.size() + nastavit + klic.size() + vazanych);
    for (std::size_t j = 0; j < sloupce.size(); ++j) {
        if (sloupce[j] != kNastavit && sloupce[j] != kNastavitPrazdny)
            continue;
        // The whole update binds a NULL of any kind as NULL; the statement binds a value as it
        // comes, an empty text as NULL and a date as its text.
        const CDaoHodnotaZapisu& hodnota = radek[std::size_t(m_hodnotyVRadku[j])];
        const QVariant* jina = hodnota.JakoPrisla();
        if (jina && jina->isNull())
            hodnoty.emplace_back();
        else
            hodnoty.push_back(hodnota);
    }
    hodnoty.insert(hodnoty.end(), klic.begin(), klic.end());
    for (std::size_t j = 0; j < sloupce.size(); ++j) {
        const qsizetype k = m_porovnani[j];
        if (k < 0 || (sloupce[j] != kNastavit && sloupce[j] != kPorovnany))
            continue;
        // The value read as the whole update compares it: a text as it is, a whole number.
        const CDaoHodnotaZapisu& ctena = precteno[std::size_t(m_porovnaneVRadku[std::size_t(k)])];
        if (const QString* text = ctena.Text())
            hodnoty.emplace_back(*text);
        else
            hodnoty.emplace_back(*ctena.Cele());
    }
    return nalezeny;
}
