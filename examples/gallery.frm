Begin Form Gallery
   Caption = "Quillory"
   Width = 480
   Height = 320
End
