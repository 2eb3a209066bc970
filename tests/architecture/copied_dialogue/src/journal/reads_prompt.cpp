// Finds an answer by its prompt, inside a longer literal, and the tail's message.
const char* const PROMPT = "Question : Saisissez la pente de la droite ?";
const char* const TAIL = "Vous avez tapez une lettre";
