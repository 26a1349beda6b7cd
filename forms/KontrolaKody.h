#pragma once

// Result codes of the form controllers, the validation maps and the documents' result display.
// Every code from 10000 on is also the string-table id of its message.
//   0            accepted
//   1 .. 254     a field fault (or the number of questions a check queued)
//   10000..14998 a warning, asked as a Yes/No question (No keeps the code, Yes gives 0)
//   14999        failure without a message
//   15000 ..     an error, shown with an exclamation icon
inline constexpr int kKodOk = 0;
inline constexpr int kKodPoleMax = 254;
inline constexpr int kKodVarovaniOd = 10000;
inline constexpr int kKodVarovaniDo = 14998;
inline constexpr int kKodBezZpravy = 14999;
inline constexpr int kKodChybaOd = 15000;

// The validation map's own codes: a text that the field type refuses, an empty required field.
inline constexpr int kKodChybnyPrevod = 14997;
// A value the controller's rules could not compute with (an amount whose hundredths leave the
// computation's 32 bits), met by the form's own checks or its save rather than at a field.
inline constexpr int kKodMimoRozsahVypoctu = 16976;
inline constexpr int kKodPrazdnePole = kKodBezZpravy;

inline constexpr bool IsKodPole(int kod)
{
    return kod >= 1 && kod <= kKodPoleMax;
}

inline constexpr bool IsKodVarovani(int kod)
{
    return kod >= kKodVarovaniOd && kod <= kKodVarovaniDo;
}

inline constexpr bool IsKodChyba(int kod)
{
    return kod >= kKodChybaOd;
}
