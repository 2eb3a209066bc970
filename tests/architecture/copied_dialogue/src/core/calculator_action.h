// The failure tail's message is designed too.
inline constexpr std::string_view TAIL_MESSAGE = "Vous avez tapez une lettre";
