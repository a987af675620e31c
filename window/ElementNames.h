// The elements' fixed names, written once for the layout table that makes the elements and the code that finds them.
#pragma once

namespace selvarin::ElementName {

// Each Picture name is the base of a control array: collectArray joins it with a member number
// through elementObjectName to find every member, as with Picture1's board cells, member row × 9 +
// column.
inline constexpr char Picture1[] = "Picture1";
inline constexpr char Picture2[] = "Picture2";
inline constexpr char Picture3[] = "Picture3";
inline constexpr char Picture4[] = "Picture4";
inline constexpr char Picture5[] = "Picture5";
inline constexpr char Picture6[] = "Picture6";
inline constexpr char Picture7[] = "Picture7";
inline constexpr char Picture8[] = "Picture8";
inline constexpr char Picture9[] = "Picture9";
// Looked up as they stand, as QLineEdit; a name the table does not make under that kind stops the
// game in collectOne, which names it.
inline constexpr char Text1[] = "Text1";
inline constexpr char Text2[] = "Text2";
inline constexpr char Text3[] = "Text3";
// collectOne checks by qobject_cast that each of these is a QPushButton.
inline constexpr char Command1[] = "Command1";
inline constexpr char Command2[] = "Command2";
inline constexpr char Command3[] = "Command3";
inline constexpr char Command4[] = "Command4";
// Label3, the message line, is found here as a CaptionLabel.
inline constexpr char Label1[] = "Label1";
inline constexpr char Label2[] = "Label2";
inline constexpr char Label3[] = "Label3";
inline constexpr char Label4[] = "Label4";
inline constexpr char Label5[] = "Label5";
inline constexpr char Label6[] = "Label6";
inline constexpr char Label7[] = "Label7";
inline constexpr char Label8[] = "Label8";
inline constexpr char Label9[] = "Label9";
inline constexpr char Label10[] = "Label10";
inline constexpr char Label11[] = "Label11";
inline constexpr char Label12[] = "Label12";
inline constexpr char Label13[] = "Label13";

} // namespace selvarin::ElementName
