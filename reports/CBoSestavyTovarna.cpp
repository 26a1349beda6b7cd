/*
 * Chooses the report class for a report code and its parameters, then makes the report object
 * through a constructor registered under that class name. The choice yields only a name: codes
 * that depend on parameters come first, then the fixed code table, then the list type, and an
 * empty name means nothing fits. Creation and the questions about the person filling in a form
 * share this choice, so they agree on the class. Constructors have to be registered before a
 * report is requested, because a name without one gives a plain CBoSestava.
 */
#include "reports/CBoSestavyTovarna.h"

#include "reports/CBoSestava.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Looks the code up in a fixed table. An empty result tells VyberTridu to go on to the list type,
// so a code added here no longer reaches that step.
QString tridaPodleKodu(quint16 kod)
{
    // Built once, on the first call. The map keeps bare pointers, which stay valid because they
    // point to string literals.
    static const std::map<quint16, const char*> tridy = [] {
        std::map<quint16, const char*> m;
        // The codes are held by value: a braced list kept in a pair would not outlive this line.
        const std::pair<std::vector<quint16>, const char*> skupiny[] = {
            {{1, 2}, "CBoSestSocPoj"},
            {{3, 4}, "CBoSestZdrPoj"},
            {{5, 6, 7, 8, 29, 30, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63},
             "CBoSestRekap"},
            {{10}, "CBoSestHPrikaz"},
            {{11}, "CBoSestSrazky"},
            {{12}, "CBoSestVyplatniListky"},
            {{13}, "CBoSestNemDavky"},
            {{14, 22, 23}, "CBoSestPotvrzZdanPrij"},
            {{15}, "CBoSestVypDane"},
            {{16, 20, 21, 32}, "CBoSestVyplListina"},
            {{17, 37}, "CBoSestInfZmenyVyuct"},
            {{18}, "CBoSestMzdList"},
            {{24}, "CBoSestPrijmySSP"},
            {{25}, "CBoSestPrijSSPctvrt"},
            {{27}, "CBoSestCistProUvery"},
            {{28}, "CBoSestZmenyZP"},
            {{31}, "CBoSestOznamZPS"},
            {{33}, "CBoSestVyplListSez"},
            {{38, 39}, "CBoSestEldp04"},
            {{43, 44}, "CBoSestRegistrCSSZ"},
            {{47}, "CBoSestPrijmySSPnbu"},
            {{48}, "CBoSestPrijSSPmes"},
            {{49}, "CBoSestPraxe"},
            {{64}, "CBoSestDpzVd2VetaD"},
            {{65}, "CBoSestDpzVd2VetaO"},
            {{66}, "CBoSestDpzVd2VetaB"},
            {{67}, "CBoSestDpzVd2VetaC"},
            {{68}, "CBoSestDpzVd2VetaE"},
            {{69}, "CBoSestDpzVd2VetaF"},
            {{70}, "CBoSestDpzVS2VetaO"},
            {{71}, "CBoSestDpzVS2VetaF"},
            {{72}, "CBoSestZadostBonusM"},
            {{73}, "CBoSestZadostBonusR"},
            {{76}, "CBoSestPotvrz313"},
            {{77}, "CBoSestPotvrzSP"},
            {{78}, "CBoSestPotvrzZP"},
            {{79}, "CBoSestPriloh313"},
            {{80, 92}, "CBoSestPrehlSocp"},
            {{81, 90}, "CBoSestOznamSocp"},
            {{82}, "CBoSestSocPoj09"},
            {{83}, "CBoSestZadostNem"},
            {{84, 93}, "CBoSestRELDP09"},
            {{85}, "CBoSestPotvDavSSPMes"},
            {{86}, "CBoSestPotvDavSSPCtvrt"},
            {{87}, "CBoSestPotvDavSSPRoky"},
            {{91}, "CBoSestNemDavky09"},
            {{94}, "CBoSestSlevaSP"},
            {{95}, "CBoSestPotvUP"},
            {{96, 97}, "CBoSestPrilSlSocp"},
            {{98}, "CBoSestMSlevaSP"},
            {{99}, "CBoSestPrehVyuctFin"},
            {{100}, "CBoSestPrehlZdrPoj09"},
            {{101}, "CBoSestPotVpTehMat"},
            {{102}, "CBoSestPotOsr111"},
        };
        // Flattens the groups to one entry per code. emplace keeps the first entry, so a code
        // repeated in a later group would be ignored without notice.
        for (const auto& [kody, trida] : skupiny)
            for (const quint16 kod : kody)
                m.emplace(kod, trida);
        return m;
    }();
    const auto found = tridy.find(kod);
    return found == tridy.end() ? QString() : QString::fromLatin1(found->second);
}

} // namespace

// Either lookup may be empty; tridaPodleTypuSeznamu tests it before calling.
CBoSestavyTovarna::CBoSestavyTovarna(DruhMedia sberneMedium, DruhMedia platebniMedium)
    : m_sberneMedium(std::move(sberneMedium)), m_platebniMedium(std::move(platebniMedium))
{
}

QString CBoSestavyTovarna::VyberTridu(quint16 kod, const CAoSestParam& param) const
{
    // The upper 16 bits of tisknout select the variant: 0x00020000 shifted by 16 gives 2, hence
    // CBoSestSrazPodrobUdaje, while 0 or 4 gives CBoSestSrazStand. The unsigned cast keeps a sign
    // bit from being shifted in.
    if (kod == 9) {
        switch ((static_cast<quint32>(param.tisknout) >> 16) & 0xFFFF) {
        case 1:
            return QStringLiteral("CBoSestSrazZaklUdaje");
        case 2:
            return QStringLiteral("CBoSestSrazPodrobUdaje");
        case 3:
            return QStringLiteral("CBoSestSrazKomplet");
        default:
            return QStringLiteral("CBoSestSrazStand");
        }
    }
    // These two codes take their class from kod_data. Any other value ends with an empty name at
    // once, without trying the list type.
    if (kod == 45 || kod == 46) {
        if (param.kod_data == 29)
            return QStringLiteral("CBoSestEldp04");
        if (param.kod_data == 84)
            return QStringLiteral("CBoSestRELDP09");
        return {};
    }
    // The table wins over the list type: code 12 gives CBoSestVyplatniListky even when typ_lst is
    // 4.
    const QString trida = tridaPodleKodu(kod);
    return trida.isEmpty() ? tridaPodleTypuSeznamu(param) : trida;
}

QString CBoSestavyTovarna::tridaPodleTypuSeznamu(const CAoSestParam& param) const
{
    switch (param.typ_lst) {
    case 1:
        return QStringLiteral("CBoSestOpisUM");
    case 2: {
        // No value comes back both when no lookup was supplied and when the lookup has no answer
        // for the subject; either way the name stays empty.
        const std::optional<int> druh =
            m_sberneMedium ? m_sberneMedium(param.subjekt_id) : std::nullopt;
        if (!druh)
            return {};
        // Only the low four bits count, so 0x13 is treated as 3 and gives CBoSestOpisSM. An
        // unlisted value gives no class here, unlike list type 3, where it falls to CBoSestOpisPM.
        switch (*druh & 0x0F) {
        case 1:
            return QStringLiteral("CBoSestOpisCS");
        case 2:
            return QStringLiteral("CBoSestOpisPosta");
        case 3:
        case 4:
            return QStringLiteral("CBoSestOpisSM");
        default:
            return {};
        }
    }
    case 3: {
        const std::optional<int> druh =
            m_platebniMedium ? m_platebniMedium(param.subjekt_id) : std::nullopt;
        if (!druh)
            return {};
        switch (*druh & 0x0F) {
        case 1:
            return QStringLiteral("CBoSestOpisCNB");
        case 7:
            return QStringLiteral("CBoSestOpisCNBFS2");
        default:
            return QStringLiteral("CBoSestOpisPM");
        }
    }
    case 4:
    case 5:
        // With the lowest bit of informace set the name is empty, so CreateSestava makes the base
        // report.
        return (param.informace & 0x0001) ? QString() : QStringLiteral("CBoUzivSest");
    default:
        return {};
    }
}

// Decides by class name, not by code, so all codes sharing a class get the same answer: 14, 22 and
// 23 are all true through CBoSestPotvrzZdanPrij. The names must match those VyberTridu returns
// letter for letter; a renamed class has to be changed in both places. An empty name gives false.
bool CBoSestavyTovarna::JmenujeVyplnovatele(quint16 kod, const CAoSestParam& param) const
{
    // The forms and filings whose contact, compiler or "vyhotovil" is the logged-in user.
    static const std::set<QString> tridy = {
        QStringLiteral("CBoSestSocPoj"),          QStringLiteral("CBoSestZdrPoj"),
        QStringLiteral("CBoSestPotvrzZdanPrij"),  QStringLiteral("CBoSestPrijmySSP"),
        QStringLiteral("CBoSestPrijSSPctvrt"),    QStringLiteral("CBoSestPrijSSPmes"),
        QStringLiteral("CBoSestCistProUvery"),    QStringLiteral("CBoSestZmenyZP"),
        QStringLiteral("CBoSestOznamZPS"),        QStringLiteral("CBoSestPrijmySSPnbu"),
        QStringLiteral("CBoSestDpzVd2VetaD"),     QStringLiteral("CBoSestDpzVd2VetaO"),
        QStringLiteral("CBoSestDpzVd2VetaB"),     QStringLiteral("CBoSestDpzVd2VetaC"),
        QStringLiteral("CBoSestDpzVd2VetaE"),     QStringLiteral("CBoSestDpzVd2VetaF"),
        QStringLiteral("CBoSestDpzVS2VetaO"),     QStringLiteral("CBoSestDpzVS2VetaF"),
        QStringLiteral("CBoSestZadostBonusM"),    QStringLiteral("CBoSestZadostBonusR"),
        QStringLiteral("CBoSestPotvrz313"),       QStringLiteral("CBoSestPotvrzSP"),
        QStringLiteral("CBoSestPotvrzZP"),        QStringLiteral("CBoSestPrehlSocp"),
        QStringLiteral("CBoSestZadostNem"),       QStringLiteral("CBoSestPotvDavSSPMes"),
        QStringLiteral("CBoSestPotvDavSSPCtvrt"), QStringLiteral("CBoSestPotvDavSSPRoky"),
        QStringLiteral("CBoSestPotvUP"),          QStringLiteral("CBoSestPotVpTehMat"),
        QStringLiteral("CBoSestPotOsr111"),
    };
    return tridy.contains(VyberTridu(kod, param));
}

// True as soon as one definition is both printed automatically and names the person filling it in;
// an empty map gives false.
bool CBoSestavyTovarna::JmenujeVyplnovateleVyplaty(const CAoSestParamMap& definice) const
{
    // Any one of the three flags is enough.
    constexpr quint16 kAuto =
        CAoSestParam::kTiskAutoMesicni | CAoSestParam::kTiskAutoDan | CAoSestParam::kTiskAutoRocni;
    for (const auto& [kod, param] : definice)
        if ((param.GetTisknout() & kAuto) != 0 && JmenujeVyplnovatele(kod, param))
            return true;
    return false;
}

void CBoSestavyTovarna::Registrovat(const QString& trida, Konstruktor konstruktor)
{
    // Registering the same name again replaces the earlier constructor.
    m_konstruktory[trida] = std::move(konstruktor);
}

// The caller owns the result, which is never null.
std::unique_ptr<CBoSestava> CBoSestavyTovarna::CreateSestava(quint16 kod, const CAoSestParam& param,
                                                             const CBoMesicKontext* mesic) const
{
    std::unique_ptr<CBoSestava> sestava;
    const auto found = m_konstruktory.find(VyberTridu(kod, param));
    if (found != m_konstruktory.end())
        sestava = found->second(kod, param);
    // Covers both a class without a constructor and a constructor that returned null.
    if (!sestava)
        sestava = std::make_unique<CBoSestava>(kod, param);
    // The month is set only after construction, so a registered constructor cannot rely on it.
    // With a null pointer the report keeps no month of its own.
    if (mesic)
        sestava->SetMesic(*mesic);
    return sestava;
}

// The one shared instance, made on the first call and returned for changing, so constructors
// registered on it serve all later callers. It has no media lookups, so list types 2 and 3 yield
// no class through it.
CBoSestavyTovarna& CBoSestavyTovarna::Vychozi()
{
    static CBoSestavyTovarna tovarna({}, {});
    return tovarna;
}
