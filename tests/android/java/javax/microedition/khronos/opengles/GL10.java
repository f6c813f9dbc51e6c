package javax.microedition.khronos.opengles;

// Stand-in.
public interface GL10 {}
