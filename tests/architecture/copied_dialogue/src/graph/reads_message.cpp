// Reads a message back: a copy of the dialogue.
bool none(const std::string& message) {
    return message == "Aucune racine ici !";
}
