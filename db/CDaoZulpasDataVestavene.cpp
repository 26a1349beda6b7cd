#include "db/CDaoZulpasData.h"
#include "platform/StringTable.h"

namespace {

// One built-in report: code, data code, name string id, kind, group and print word.
struct Vestavena
{
    quint16 kod_lst;
    quint16 kod_data;
    int nazevId;
    quint8 druh;
    quint8 skupina;
    quint8 tisknout;
};

const Vestavena kVestavene[] = {
    {1, 1, 5322, 1, 1, 3},    {2, 1, 5323, 1, 1, 3},    {3, 2, 5324, 1, 1, 3},
    {4, 2, 5325, 1, 1, 3},    {5, 3, 5326, 1, 2, 3},    {6, 4, 5329, 1, 2, 3},
    {7, 5, 5330, 1, 2, 3},    {8, 6, 5331, 1, 2, 3},    {9, 7, 5332, 1, 2, 1},
    {10, 7, 5333, 1, 1, 3},   {11, 7, 5334, 1, 2, 1},   {12, 8, 5335, 1, 1, 3},
    {13, 9, 5336, 1, 2, 3},   {14, 10, 5337, 1, 3, 1},  {15, 11, 5454, 1, 3, 5},
    {16, 12, 5339, 1, 1, 3},  {17, 13, 5344, 1, 2, 0},  {18, 14, 5345, 2, 3, 9},
    {20, 16, 5342, 1, 1, 3},  {21, 12, 5343, 1, 1, 1},  {22, 10, 5453, 1, 3, 5},
    {23, 10, 5338, 1, 3, 1},  {24, 17, 5346, 2, 3, 1},  {25, 18, 5347, 2, 3, 1},
    {27, 20, 5349, 1, 3, 1},  {28, 21, 5350, 1, 1, 1},  {31, 24, 5351, 2, 3, 1},
    {33, 26, 5341, 1, 1, 3},  {37, 28, 5376, 1, 2, 0},  {38, 29, 5579, 2, 3, 1},
    {39, 29, 5580, 2, 3, 1},  {41, 41, 6811, 1, 8, 1},  {42, 42, 6812, 1, 8, 1},
    {43, 34, 5583, 1, 1, 1},  {44, 34, 5584, 1, 1, 1},  {45, 35, 5577, 2, 0, 0},
    {46, 35, 5578, 2, 0, 0},  {47, 38, 5355, 14, 3, 1}, {48, 39, 5357, 1, 1, 1},
    {49, 43, 5358, 1, 1, 1},  {50, 50, 9717, 2, 3, 1},  {51, 51, 5379, 1, 2, 3},
    {52, 52, 9720, 2, 3, 1},  {53, 53, 9718, 2, 3, 1},  {54, 54, 9696, 1, 2, 3},
    {55, 55, 9697, 2, 3, 1},  {56, 56, 9698, 1, 2, 3},  {57, 57, 9699, 2, 3, 1},
    {58, 58, 9721, 2, 3, 1},  {59, 59, 9722, 2, 3, 1},  {60, 60, 7047, 1, 2, 3},
    {61, 61, 9719, 2, 3, 1},  {62, 62, 7048, 1, 2, 3},  {63, 63, 9723, 2, 3, 1},
    {64, 64, 48820, 2, 1, 1}, {65, 64, 7052, 2, 1, 1},  {66, 64, 7053, 2, 1, 1},
    {67, 64, 7054, 2, 1, 1},  {68, 64, 7055, 2, 1, 1},  {69, 64, 7056, 2, 1, 1},
    {70, 65, 7058, 2, 1, 1},  {71, 65, 7059, 2, 1, 1},  {72, 66, 7076, 1, 1, 1},
    {73, 66, 7077, 1, 1, 1},  {75, 49, 7759, 2, 3, 0},  {76, 76, 7760, 12, 3, 1},
    {77, 77, 7763, 2, 3, 1},  {78, 78, 7764, 2, 3, 1},  {79, 76, 7767, 12, 3, 1},
    {80, 80, 9506, 1, 1, 3},  {81, 81, 9507, 1, 1, 1},  {82, 80, 9508, 1, 1, 3},
    {83, 83, 9509, 1, 1, 1},  {84, 84, 9510, 2, 3, 1},  {85, 85, 9511, 5, 1, 1},
    {86, 86, 9512, 3, 3, 1},  {87, 87, 9513, 2, 3, 1},  {90, 81, 9518, 1, 1, 1},
    {91, 91, 9549, 1, 2, 3},  {92, 80, 9519, 1, 1, 3},  {93, 84, 9656, 2, 3, 1},
    {94, 94, 9693, 1, 2, 1},  {95, 95, 9705, 12, 3, 1}, {96, 92, 9724, 1, 1, 1},
    {97, 92, 9725, 1, 1, 1},  {98, 93, 9726, 1, 2, 1},  {99, 99, 9727, 1, 2, 1},
    {100, 90, 9748, 1, 1, 3}, {101, 67, 9749, 1, 1, 1}, {102, 68, 9750, 17, 3, 1},
};

// Parameter texts of the recapitulations for the financial accounting and of the pay slips.
constexpr int kParamRekapitulace = 6022;
constexpr int kParamVyplatniListky = 6020;

QString parametry(quint16 kod)
{
    if ((kod >= 5 && kod <= 8) || (kod >= 50 && kod <= 63))
        return platform::tr(kParamRekapitulace);
    if (kod == 12)
        return platform::tr(kParamVyplatniListky);
    if (kod == 16 || kod == 20)
        return QStringLiteral("5000\n");
    return {};
}

} // namespace

void CDaoZulpasDataSestavy::FillBuiltinSestavy(CDaoVestaveneSestavy& map, bool skupiny)
{
    for (const Vestavena& v : kVestavene) {
        // The user indicators are of their own type and sort by relation in the second one.
        const bool ukazatele = v.kod_lst == 41 || v.kod_lst == 42;
        const quint8 typ = ukazatele ? 7 : 0;
        const quint8 tridit = v.kod_lst == 42 ? 2 : 1;
        const quint16 informace = ukazatele ? 4 : 0;
        AddBuiltinSestava(map, skupiny, v.kod_lst, v.kod_data, v.nazevId, typ, v.druh, v.skupina,
                          v.tisknout, tridit, 1, parametry(v.kod_lst), informace);
    }
}

void CDaoZulpasDataSestavy::AddBuiltinSestava(CDaoVestaveneSestavy& map, bool skupiny,
                                              quint16 kodLst, quint16 kodData, int nazevId,
                                              quint8 typ, quint8 druh, quint8 skupina,
                                              quint8 tisknout, quint8 tridit, quint8 papir,
                                              const QString& lstParam, quint16 informace)
{
    map.try_emplace(kodLst, CDaoVestavenaSestava{GetSestavaSkupina(kodLst, skupiny), nazevId,
                                                 kodData, typ, druh, skupina, tisknout, tridit,
                                                 papir, lstParam, informace});
}
