#pragma once

#include "common/CAoSberneMedium.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "export/text/CBoSestOpisMedia.h"

#include <QString>
#include <array>
#include <map>

class CDBSestavy;

// The printed transcript of the savings bank's collecting medium of wage deductions: per
// branch of the bank a heading block, its items in columns (by account kind when the report
// asks for any print option) and the branch's summary; then the client's recapitulation, the
// medium's recapitulation by transaction code and branch, and the cover sheet that goes with
// the medium to the bank. It reads the payment rows itself; nothing is written.
class CBoSestOpisCS : public CBoSestOpisMedia
{
public:
    static constexpr int kFontCS = 8;

    // Counts and sums of a branch or of the whole medium: 0-4 the items of transaction code
    // 11 by account kind 0-3 and in total, 5-9 those of code 32, 10-14 and 15-19 their
    // amounts in whole crowns.
    struct struPobData
    {
        virtual ~struPobData() = default;
        std::array<qint32, 20> n{};
    };

    CBoSestOpisCS(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;

    const CAoSberneMedium& GetMedium() const { return m_medium; }
    const std::map<QString, struPobData>& GetPobocky() const { return m_pobocky; }
    const struPobData& GetCelkem() const { return m_celkem; }

    // The account kind of an item: 1 passbook, 2 savings-giro account, 3 loan, 0 none of them.
    static quint8 GetDruh(const CAoPlatbaRadek& platba);
    // The number of the medium's last written file.
    int GetCisloSouboru() const;

private:
    QString GetDruhText(int druh) const;
    void BuildPobocka(const QString& pobocka);
    void NextRadek();
    void NovaStrana();
    void DrawHlavickaPobocky(quint8 druh);
    void DrawZahlavi();
    void DrawPolozka(const CAoPlatbaRadek& platba);
    void DrawSoucetDruhu(qint32 pocet, qint32 suma);
    void DrawSoucetPobocky();
    void DrawZahlaviDruhu();
    // Counts and sums of kinds 1 to 3 and in total from counter `pocty` and `sumy` on.
    void DrawPocty(const struPobData& data, int pocty, int sumy);
    // The rows of transaction codes 11 and 32 that have items.
    void DrawKody(const struPobData& data);
    void DrawRekapPodniku();
    void DrawRekapMedia();
    void DrawPruvodka();
    void DrawRadek4(const QString& a, const QString& b, const QString& c, const QString& d);
    void DrawRadek2(const QString& a, const QString& b);
    void DrawPotvrzeni(int x, int textId);
    // A text left from x (right-aligned ending at x with `vpravo`) in the room of `sirka`: in
    // the form's font, or where the device's font runs it out of the room its narrow face, or
    // that a point smaller, before it is shortened.
    void TextVMiste(bool vpravo, int x, int y, const QString& text, int sirka);
    QString CisloSouboruText() const;
    QString NazevFirmy() const;

    CAoSberneMedium m_medium;
    QString m_ucet;
    QString m_pobocka;
    quint8 m_druhUctu = 255;
    std::map<QString, struPobData> m_pobocky;
    struPobData m_celkem;
};
