// The cost of starting any program of the collection: nothing but the start-up.
int main() { return 0; }
