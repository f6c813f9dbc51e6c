package android.os;

// Stand-in: no saved state.
public final class Bundle {}
