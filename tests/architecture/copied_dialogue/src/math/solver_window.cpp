// A window table: its captions are no dialogue.
const Control controls[] = {{"Equations de droites", Click::run(solve)}};
