/*
 * Computes the wage-component list on demand from the catalogue and the ticked category commands,
 * and stores no rows itself. GetRadky produces rows whose data number alone tells their kind, and
 * the other methods decode that number again to give text, shading and colour. IsPred compares two
 * such numbers to find the place of a row to be selected again. The number ranges therefore have
 * to stay apart, and a change to them affects all these methods.
 */
#include "views/CBoPopisSlSeznam.h"

#include "common/CAoUcet.h"
#include "forms/IKonfigSlVyber.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

#include <array>
#include <iterator>

namespace {

// The whole-group category command of group 1 to 6.
constexpr std::array<int, 6> kCelaSkupina = {44334, 44345, 44355, 44356, 44357, 44358};
constexpr int kTextSkupiny = 27100;
constexpr int kTextPodskupiny = 28100;
constexpr int kTextKodu = 4580;
constexpr quint16 kInformaceVSeznamu = 0x08;
const QString kZnacka = QStringLiteral("u");

// The category command of block k of group 1 or 2; 0 for the other groups.
int PodskupinaPrikaz(int skupina, int k)
{
    // Group 1 runs from 44335 to 44344. In group 2 the last block needs its own number, because
    // 44346 + 9 = 44355 is already the whole-group command of group 3.
    if (skupina == 1)
        return 44335 + k;
    if (skupina == 2)
        return k == 9 ? 44532 : 44346 + k;
    return 0;
}

std::vector<int> SkupinyPohledu(int viewId)
{
    switch (viewId) {
    case 44161:
        return {1};
    case 44162:
        return {2};
    case 44160:
        return {3, 6};
    case 44165:
        return {4, 5};
    default:
        return {1, 2, 3, 4, 5, 6};
    }
}

QString Znacka(bool nastaveno)
{
    return nastaveno ? kZnacka : QString();
}

// A number with two decimals and the decimal comma.
QString Cislo2(double hodnota)
{
    // QString::number writes a point whatever the locale, so 15 becomes "15.00" and then "15,00".
    return QString::number(hodnota, 'f', 2).replace(u'.', u',');
}

QString TextDane(quint8 dan, qint16 sazba)
{
    const double hodnota = (dan & 0x06) != 0 ? double(sazba) : 0.0;
    // The low three bits choose the text, and only 4 and 6 insert the rate. The combinations 3, 5
    // and 7 end in the default text together with 0.
    switch (dan & 0x07) {
    case 1:
        return platform::tr(4576);
    case 2:
        return platform::tr(4578);
    case 4:
        return platform::tr(4577).replace(QStringLiteral("%.2f"), Cislo2(hodnota));
    case 6:
        return platform::tr(4579).replace(QStringLiteral("%.2f"), Cislo2(hodnota));
    default:
        return platform::tr(4575);
    }
}

QString TextUctu(const CAoUcet* ucet)
{
    return ucet ? ucet->FormatUcet() : QString();
}

int Blok(qint64 kod)
{
    // Thousands and hundreds together: 2345 gives 23, so blocks of different groups never share a
    // number.
    return int(kod / 100);
}

} // namespace

int CBoPopisSlSeznam::Skupina(qint64 data)
{
    // The base has to be removed first: 73000 gives 3, 82300 gives 2, and the plain code 2345
    // gives 2.
    if (IsSkupina(data))
        return int((data - kSkupina) / 1000);
    if (IsPodskupina(data))
        return int((data - kPodskupina) / 1000);
    return int(data / 1000);
}

bool CBoPopisSlSeznam::IsRozbalena(int skupina) const
{
    // The group must be 1 to 6, as it indexes the table without a check.
    return m_rozbaleni.IsTicked(kCelaSkupina[std::size_t(skupina - 1)]);
}

bool CBoPopisSlSeznam::IsPodskupinaRozbalena(int skupina, int blok) const
{
    const int prikaz = PodskupinaPrikaz(skupina, blok);
    // Groups 3 to 6 have no block commands, so their blocks open only with the whole group.
    return IsRozbalena(skupina) || (prikaz != 0 && m_rozbaleni.IsTicked(prikaz));
}

std::vector<CBoPopisSlSeznam::Radek> CBoPopisSlSeznam::GetRadky(int viewId) const
{
    const CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    std::vector<Radek> radky;
    for (int g : SkupinyPohledu(viewId)) {
        bool rozbalena = IsRozbalena(g);
        // One ticked block is enough for the group row to carry the expanded image, even though
        // the group's other blocks stay closed.
        for (int k = 0; k < 10 && !rozbalena; ++k)
            rozbalena = PodskupinaPrikaz(g, k) != 0 && m_rozbaleni.IsTicked(PodskupinaPrikaz(g, k));
        radky.push_back({kSkupina + g * 1000, rozbalena ? kImageSkupinaRozbalena : kImageSkupina});
        for (int k = 0; k < 10; ++k) {
            const quint16 od = quint16(g * 1000 + k * 100);
            const quint16 do_ = quint16(od + 99);
            const bool viditelna = IsPodskupinaRozbalena(g, k);
            bool prvni = true;
            quint16 kod = 0;
            // Each search sets `kod` to the definition found and is limited to the block, for
            // example 2300 to 2399. It goes on from the position after the last hit.
            for (auto pozice = katalog.FindPrvniPopis(od, do_, kod); pozice != katalog.EndPopis();
                 pozice = katalog.FindDalsiPopis(std::next(pozice), od, do_, kod)) {
                // The first definition brings the block row, whether or not the block is open or
                // the component is listed. A block without definitions gets no row.
                if (prvni && (g == 1 || g == 2))
                    radky.push_back({kPodskupina + od,
                                     viditelna ? kImagePodskupinaRozbalena : kImagePodskupina});
                prvni = false;
                if (viditelna && (katalog.GetInformace(kod) & kInformaceVSeznamu) != 0)
                    radky.push_back({kod, kImageSlozka});
            }
        }
    }
    return radky;
}

QString CBoPopisSlSeznam::GetText(qint64 data, int sloupec) const
{
    if (IsSkupina(data))
        return sloupec == 1 ? platform::tr(kTextSkupiny + (Skupina(data) - 1) * 100) : QString();
    // Block texts are ten apart: 82300 - 80000 - 1000 = 1300, divided by 10 is 130, which gives
    // text 28230.
    if (IsPodskupina(data))
        return sloupec == 1 ? platform::tr(kTextPodskupiny + int(data - kPodskupina - 1000) / 10)
                            : QString();
    const CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    const auto kod = quint16(data);
    // A code without a definition reads as the default one (method 0, tax byte 0x40).
    CAoPopisSlozka popis;
    katalog.FindPopis(kod, popis);
    const quint8 dan = popis.danzapocet;
    const quint32 sumace = popis.infsumace;
    switch (sloupec) {
    case 0:
        // The text holds a printf placeholder that is replaced by hand with the code padded to
        // four digits: 45 reads "0045".
        return platform::tr(kTextKodu).replace(QStringLiteral("%4.4i"),
                                               QStringLiteral("%1").arg(kod, 4, 10, QChar(u'0')));
    case 1:
        return katalog.GetNazev(kod);
    case 2: {
        CAoPopisSlozkaText texty;
        katalog.FindText(kod, texty);
        return texty.zkrklav.isNull() ? QString() : QString(texty.zkrklav);
    }
    case 3:
        return Znacka(popis.informace & 0x10);
    case 4:
        return TextDane(dan, popis.sazbaproc);
    case 5:
        return Znacka(dan & 0x08);
    case 6:
        return Znacka(dan & 0x10);
    case 7:
        // The quarterly and additional-salary methods never count for the average earnings.
        return Znacka((dan & 0x20) != 0 && !IsVypocet(popis.vypocet, VypocetSkupina::Ctvrtletni));
    case 8:
        return TextUctu(katalog.FindUcetMd(popis.dat_ucet_kod));
    case 9:
        return TextUctu(katalog.FindUcetDal(popis.dal_ucet_kod));
    case 10:
        return Znacka(sumace & 0x03);
    case 11:
        return Znacka(sumace & 0x04);
    case 12:
        return Znacka(sumace & 0x08);
    case 13:
        return Znacka(sumace & 0x10);
    case 14:
        return Znacka(sumace & 0x20);
    case 15: {
        const quint8 vypocet = popis.vypocet;
        const auto it = katalog.GetRozlozeni().find(vypocet);
        // The second line of the method's text is used. A method missing from the table, or a text
        // with one line, leaves the part before the colon empty.
        const QString popis = it != katalog.GetRozlozeni().end()
                                  ? platform::tr(it->second.textId).split(u'\n').value(1)
                                  : QString();
        return popis + QStringLiteral(" : ") + GetVypocetText(vypocet);
    }
    default:
        return {};
    }
}

bool CBoPopisSlSeznam::IsPred(qint64 r, qint64 l)
{
    // Brings block rows and codes to one scale: 82300 and 2345 both give 23.
    const auto blok = [](qint64 x) { return Blok(IsPodskupina(x) ? x - kPodskupina : x); };
    if (IsSlozka(l)) {
        if (IsSlozka(r))
            return r < l;
        if (IsSkupina(r))
            return true;
        // A block row precedes its own components, hence "less or equal": for 2345 the row 82300
        // stands before it, 82400 does not.
        return blok(r) <= blok(l);
    }
    if (IsSkupina(l))
        return IsSkupina(r) && r < l;
    // A block row sought.
    if (IsSlozka(r))
        return blok(r) < blok(l);
    if (IsSkupina(r))
        return true;
    // Both are block rows here, so their numbers compare directly.
    return r < l;
}

bool CBoPopisSlSeznam::IsStinovany(qint64 data)
{
    if (!IsSlozka(data))
        return true;
    const int g = Skupina(data);
    // Neighbouring blocks alternate in groups 1 and 2: 2345 lies in block 23 and is shaded, 2245
    // in block 22 is not. The other groups are shaded as a whole.
    if (g == 1 || g == 2)
        return Blok(data) % 2 == 1;
    return g == 4 || g == 6;
}

QColor CBoPopisSlSeznam::GetBarva(qint64 data)
{
    // The colour depends on the kind of row alone. IsStinovany is not consulted, so an unshaded
    // component gets the component colour too.
    if (IsPodskupina(data))
        return QColor(192, 192, 192);
    if (IsSkupina(data))
        return QColor(128, 128, 128);
    return QColor(222, 235, 214);
}
