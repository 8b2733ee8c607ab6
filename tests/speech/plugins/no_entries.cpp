// A synthetic voice without ReadAgent.
extern "C" int NotReadAgent(int, const char*) { return 0; }
